/*
 * Builds the box with hand-placed geometry rather than Qt layouts. The constructor sets the font
 * before it creates a child, because the children inherit it and the text is measured in it. The
 * wrapped texts come next, and their measured heights go through aboutLayout, which gives the tops
 * of the button and the link rows and the height of the box. After that, painting only fills the
 * gradient, and the links and the button act through the connections made here.
 */
#include "aboutbox.h"

#include "aboutgeometry.h"
#include "linklabel.h"
#include "maillink.h"
#include "support/apptitle.h"
#include "support/product.h"
#include "titlelabel.h"
#include "ui/centredonscreen.h"
#include "ui/fixeddialog.h"
#include "weblink.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kMargin = 8;
constexpr int kIconSize = 32;
constexpr int kTitleTop = 6;
// The notice starts this far down, so that the description follows it 5 pixels below.
constexpr int kNoticeTop = 30;
// 8 + 32 + 8 = 48: the notice stands right of the icon with a margin on either side of it.
constexpr int kNoticeLeft = kMargin + kIconSize + kMargin;
constexpr int kCaptionGap = 6;
constexpr QSize kButtonSize(76, 25);

} // namespace

AboutBox::AboutBox(const SystemDescription& system, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags) {
    setWindowTitle(QStringLiteral("About ") + applicationTitle());
    setModal(true);
    // The small sans serif font of the main window.
    QFont boxFont = font();
    // Must come before the labels are made: their heights and the caption widths are worked out
    // from this font, and a later change would leave the geometry too small or too large.
    boxFont.setPixelSize(11);
    setFont(boxFont);

    addIconAndTitle();
    const QLabel* notice =
        addWrappedLabel(product::notice, QStringLiteral("notice"), {kNoticeLeft, kNoticeTop});
    // The top of 0 is provisional. The width depends on the left edge alone, so the height
    // measured here still holds after the move below.
    QLabel* description =
        addWrappedLabel(product::description, QStringLiteral("description"), {kMargin, 0});
    // With a notice 26 pixels high and a description of 39, the description starts at 61, the
    // e-mail row at 107, the web row at 121 and the button at 144, in a box 175 high.
    const AboutLayout layout = aboutLayout(notice->height(), description->height());
    description->move(kMargin, layout.descriptionTop);

    // The button comes first in the Tab order, so the box opens with the focus on it.
    addOkButton(layout.buttonTop);

    const LinkLabel* email = addLinkRow(QStringLiteral("E-Mail:"), product::emailAddress,
                                        QStringLiteral("email"), layout.emailRowTop);
    // The link is built once, here, and the lambda keeps its own copy, since this local is gone by
    // the time the label is clicked.
    const QUrl mailLink = mailUrl(product::emailAddress, applicationTitle(), system);
    connect(email, &LinkLabel::activated, this,
            [mailLink] { QDesktopServices::openUrl(mailLink); });

    const LinkLabel* web = addLinkRow(QStringLiteral("WWW:"), product::webSite,
                                      QStringLiteral("web"), layout.webRowTop);
    connect(web, &LinkLabel::activated, this, [] { openWebAddress(product::webSite); });

    // The height follows the wrapped texts, so the size can be fixed only now, and it is settled
    // before the box is centred.
    setFixedSize(kAboutBoxWidth, layout.clientHeight);
    centreOnScreen(*this);
}

void AboutBox::addIconAndTitle() {
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    // The window icon of a dialog is its main window's, which is the program's icon.
    icon->setPixmap(windowIcon().pixmap(kIconSize, kIconSize));
    icon->setGeometry(kMargin, kMargin, kIconSize, kIconSize);

    auto* title = new TitleLabel(applicationTitle(), this);
    title->setObjectName(QStringLiteral("title"));
    // The title's rectangle spans the whole width of the box and so overlaps the icon's; being
    // created later, it lies above the icon.
    title->setGeometry(0, kTitleTop, kAboutBoxWidth, title->sizeHint().height());
}

QLabel* AboutBox::addWrappedLabel(const QString& text, const QString& name, QPoint at) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    // Plain text keeps QLabel from taking characters such as "<" in the text for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Leaves the margin free on the right: the notice gets 260 - 8 - 48 = 204 pixels, the
    // description 260 - 8 - 8 = 244.
    const int width = kAboutBoxWidth - kMargin - at.x();
    label->setGeometry(at.x(), at.y(), width, label->heightForWidth(width));
    return label;
}

LinkLabel* AboutBox::addLinkRow(const QString& caption, const QString& address, const QString& name,
                                int top) {
    const QFontMetrics metrics(font());
    // Both rows reserve the wider of the two captions, so their links start at the same x. The
    // captions are repeated from the constructor and must be changed in both places.
    const int captionWidth = qMax(metrics.horizontalAdvance(QStringLiteral("E-Mail:")),
                                  metrics.horizontalAdvance(QStringLiteral("WWW:")));
    auto* label = new QLabel(caption, this);
    label->setObjectName(name + QStringLiteral("Caption"));
    label->setGeometry(kMargin, top, captionWidth, metrics.height());

    auto* link = new LinkLabel(address, this);
    link->setObjectName(name + QStringLiteral("Link"));
    const int left = kMargin + captionWidth + kCaptionGap;
    // The link is as wide as its text, so blank space beside it does not react to the mouse; a
    // long address is cut off at the right margin.
    link->setGeometry(left, top, qMin(link->sizeHint().width(), kAboutBoxWidth - kMargin - left),
                      metrics.height());
    return link;
}

void AboutBox::addOkButton(int top) {
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // As the default button it also answers Enter when the key press reaches the dialog.
    m_okButton->setDefault(true);
    m_okButton->setGeometry((kAboutBoxWidth - kButtonSize.width()) / 2, top, kButtonSize.width(),
                            kButtonSize.height());
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// One fill per pixel row. In a box 175 high, row 0 shows band 0, row 87 band 87 * 254 / 174 = 127
// and row 174 band 254.
void AboutBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int rows = height();
    for (int y = 0; y < rows; ++y)
        painter.fillRect(0, y, width(), 1, gradientBandColor(gradientBandOfRow(y, rows)));
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // Esc presses the OK button as Enter does; the box knows no other answer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking ends in accept, whereas QDialog's own handling of Esc would reject.
        m_okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
