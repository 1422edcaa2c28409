/*
 * Tests the about box through the widgets it is made of: its texts, its layout, the painted
 * background and what its links open. Each test gets a new, visible box built from a fixed system
 * description, so the expected texts do not depend on the machine. The tests of the help command
 * close that box first and let the command make its own; a driver given its answer beforehand
 * works the dialog while the command runs. Link tests create a recorder before they touch a link
 * and then read the addresses it caught. The layout and gradient functions are tested on plain
 * numbers, and the shown box is then compared with their results.
 */
#include "app/startup.h"
#include "help/aboutbox.h"
#include "help/aboutgeometry.h"
#include "help/helpcommands.h"
#include "help/linklabel.h"
#include "help/systemdescription.h"
#include "help/titlelabel.h"
#include "support/dialogdriver.h"
#include "support/product.h"
#include "support/readerpaths.h"
#include "urlrecorder.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTest>

namespace {

// These values come back in the mail text that links_data expects: "TestOS 1 (1.2); CPU: 2400MHz."
const SystemDescription kTestSystem{QStringLiteral("TestOS 1"), QStringLiteral("1.2"), 2400};

// Finds a label at any depth by its object name. The result is null when no label has that name,
// and the tests use it unchecked, so renaming a label in the box means changing the name here too.
QLabel* label(const QWidget* box, const char* name) {
    return box->findChild<QLabel*>(QLatin1String(name));
}

// sendEvent delivers the event before it returns, so a test can read the link's new look on the
// next line. The real pointer does not move.
void sendEnter(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

// How a link looks at the moment: its text colour and whether it is underlined.
QPair<QColor, bool> lookOf(const QLabel* link) {
    return {link->palette().color(QPalette::WindowText), link->font().underline()};
}

// The columns of an image in which some pixel has the colour.
QPair<int, int> columnsWithColor(const QImage& image, QColor color) {
    // Both ends stay -1 when no pixel has the colour. Only exact matches count, so the blended
    // pixels at a letter's edge are passed over. With hits in columns 3, 4 and 9 the result is {3,
    // 9}.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) == color) {
                first = first < 0 ? x : first;
                last = x;
                // One hit settles a column. Columns run from left to right, so the last one noted
                // is the rightmost.
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

// The about box as the user sees it, built for a fixed system description.
class AboutBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs initTestCase once before the first test, and init and cleanup around each test
    // and each of its data rows. A slot ending in _data fills the table for the test of the same
    // name.
    void initTestCase();
    void init();
    void cleanup();
    void texts();
    void noFramesOrSeparators();
    void iconIsProgramIcon();
    void titleFontAndWidth();
    void titleCentredWithHighlight();
    void layoutArithmetic_data();
    void layoutArithmetic();
    void layoutFollowsNoticeAndDescription();
    void gradientBandColor_data();
    void gradientBandColor();
    void gradientBandOfRow_data();
    void gradientBandOfRow();
    void backgroundGradientPainted();
    void links_data();
    void links();
    void releaseOutsideLinkOpensNothing();
    void showAboutIsModalAndCentred();
    void okPressedByKeys_data();
    void okPressedByKeys();
    void mailLinkDescribesThisSystem();
    void focusStartsOnOk();
    void linksAreReachedByTab_data();
    void linksAreReachedByTab();
    void linksAreLinksToAssistiveTechnology();

private:
    // Made by init and released by cleanup. It is null in the tests that reset it to look at the
    // box of HelpCommands instead.
    std::unique_ptr<AboutBox> m_box;
};

// The reader's start-up makes Qt show the links through their own interface.
void AboutBoxTest::initTestCase() {
    setUpApplication();
}

void AboutBoxTest::init() {
    m_box = std::make_unique<AboutBox>(kTestSystem, nullptr);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void AboutBoxTest::cleanup() {
    // Runs even when a failed check has left the test early, so the next test does not start with
    // an old box on the screen.
    m_box.reset();
}

void AboutBoxTest::texts() {
    QCOMPARE(m_box->windowTitle(), QStringLiteral("About Brindlow E-Reader"));
    QCOMPARE(m_box->findChild<TitleLabel*>(QStringLiteral("title"))->text(),
             QStringLiteral("Brindlow E-Reader"));
    QCOMPARE(label(m_box.get(), "notice")->text(), product::notice);
    QCOMPARE(label(m_box.get(), "description")->text(), QStringLiteral("Freeware"));
    QCOMPARE(label(m_box.get(), "emailCaption")->text(), QStringLiteral("E-Mail:"));
    QCOMPARE(label(m_box.get(), "webCaption")->text(), QStringLiteral("WWW:"));
    QCOMPARE(label(m_box.get(), "emailLink")->text(), product::emailAddress);
    QCOMPARE(label(m_box.get(), "webLink")->text(), product::webSite);
    const auto* ok = m_box->findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    // OK is the only push button, at any depth in the box.
    QCOMPARE(m_box->findChildren<QPushButton*>().size(), 1);
}

void AboutBoxTest::noFramesOrSeparators() {
    // QLabel is itself a QFrame, so this list holds the labels as well as any frame used as a
    // separator line.
    const QList<QFrame*> frames = m_box->findChildren<QFrame*>();
    // An empty list would let the loop pass without having checked anything.
    QVERIFY(!frames.isEmpty());
    for (const QFrame* frame : frames)
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
}

void AboutBoxTest::iconIsProgramIcon() {
    QPixmap picture(32, 32);
    picture.fill(QColor(200, 10, 30));
    QWidget window;
    window.setWindowIcon(QIcon(picture));
    // The box takes its icon from the parent window. Being declared after the window, it is
    // destroyed first and has left the window's children before the window deletes those.
    const AboutBox box(kTestSystem, &window);
    const QLabel* icon = label(&box, "icon");
    QCOMPARE(icon->geometry(), QRect(8, 8, 32, 32));
    const QImage shown = icon->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(32, 32));
    QCOMPARE(shown.pixelColor(16, 16), QColor(200, 10, 30));
}

void AboutBoxTest::titleFontAndWidth() {
    const auto* title = m_box->findChild<TitleLabel*>(QStringLiteral("title"));
    // family() gives the name that was asked for, not the font found for it, so this holds on a
    // machine without Arial too.
    QCOMPARE(title->font().family(), QStringLiteral("Arial"));
    // pixelSize() is -1 for a font sized in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(title->font().pixelSize(), 16);
    QVERIFY(title->font().bold());
    QVERIFY(title->font().italic());
    // The title spans the whole box, so text centred in the title is centred in the box. The next
    // test relies on that.
    QCOMPARE(title->x(), 0);
    QCOMPARE(title->width(), m_box->width());
}

void AboutBoxTest::titleCentredWithHighlight() {
    const auto* title = m_box->findChild<TitleLabel*>(QStringLiteral("title"));
    const QImage shown = m_box->grab(title->geometry()).toImage();
    const auto [textLeft, textRight] =
        columnsWithColor(shown, title->palette().color(QPalette::WindowText));
    // Fails both when the colour was not found (-1) and when the text touches the left edge. The
    // check below compares the free columns on each side: in a width of 260, text from 50 to 211
    // leaves 50 and 260 - 1 - 211 = 48, a difference of 2, which passes.
    QVERIFY(textLeft > 0);
    // The letters stand in the middle; the italic slant and the rounding leave a few pixels.
    QVERIFY2(qAbs(textLeft - (shown.width() - 1 - textRight)) <= 4,
             qPrintable(QStringLiteral("%1 .. %2").arg(textLeft).arg(textRight)));
    const auto [highlightLeft, highlightRight] =
        columnsWithColor(shown, title->palette().color(QPalette::HighlightedText));
    QVERIFY(highlightLeft > 0);
    // The highlight must end further right than the text, so that it shows beside the letters and
    // is not hidden behind them.
    QVERIFY(highlightRight > textRight);
}

// All rows follow one rule. The description starts at 35 plus the notice height, the e-mail row 7
// below the description's end, the web row 14 further down, the button 23 below that, and the
// client area ends 31 below the button's top. For heights 13 and 13: 48, 48 + 13 + 7 = 68, 82, 105
// and 136. A change to one distance shifts the values after it in each row.
void AboutBoxTest::layoutArithmetic_data() {
    QTest::addColumn<int>("noticeHeight");
    QTest::addColumn<int>("descriptionHeight");
    QTest::addColumn<int>("descriptionTop");
    QTest::addColumn<int>("emailRowTop");
    QTest::addColumn<int>("webRowTop");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<int>("clientHeight");
    QTest::newRow("one line each") << 13 << 13 << 48 << 68 << 82 << 105 << 136;
    QTest::newRow("three-line notice") << 39 << 13 << 74 << 94 << 108 << 131 << 162;
    QTest::newRow("two-line description") << 13 << 26 << 48 << 81 << 95 << 118 << 149;
    // With both heights zero the fixed distances remain: 35, 42, 56, 79 and 110.
    QTest::newRow("no notice") << 0 << 0 << 35 << 42 << 56 << 79 << 110;
}

void AboutBoxTest::layoutArithmetic() {
    QFETCH(int, noticeHeight);
    QFETCH(int, descriptionHeight);
    const AboutLayout layout = aboutLayout(noticeHeight, descriptionHeight);
    QTEST(layout.descriptionTop, "descriptionTop");
    QTEST(layout.emailRowTop, "emailRowTop");
    QTEST(layout.webRowTop, "webRowTop");
    QTEST(layout.buttonTop, "buttonTop");
    QTEST(layout.clientHeight, "clientHeight");
}

void AboutBoxTest::layoutFollowsNoticeAndDescription() {
    const QLabel* notice = label(m_box.get(), "notice");
    const QLabel* description = label(m_box.get(), "description");
    // The expected places are computed from the heights the labels really have, so the test holds
    // whatever font the machine uses.
    const AboutLayout layout = aboutLayout(notice->height(), description->height());

    // The notice stands right of the icon and wraps within the box.
    QVERIFY(notice->wordWrap());
    QVERIFY(notice->x() > label(m_box.get(), "icon")->geometry().right());
    QVERIFY(notice->geometry().right() < m_box->width());
    // The label is exactly as tall as its text wrapped at this width. The next check makes sure
    // that this is more than one line.
    QCOMPARE(notice->height(), notice->heightForWidth(notice->width()));
    QVERIFY(notice->height() > notice->fontMetrics().height());

    QCOMPARE(description->y(), layout.descriptionTop);
    QCOMPARE(label(m_box.get(), "emailCaption")->y(), layout.emailRowTop);
    QCOMPARE(label(m_box.get(), "emailLink")->y(), layout.emailRowTop);
    QCOMPARE(label(m_box.get(), "webCaption")->y(), layout.webRowTop);
    QCOMPARE(label(m_box.get(), "webLink")->y(), layout.webRowTop);
    QCOMPARE(description->x(), label(m_box.get(), "emailCaption")->x());
    QCOMPARE(description->x(), label(m_box.get(), "webCaption")->x());

    const auto* ok = m_box->findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(ok->y(), layout.buttonTop);
    // QRect::right() is x + width - 1, so this says that the margins left and right of the button
    // are equal. A button 80 wide in a box of 260 has x = 90 and right = 169, and 260 - 169 - 1 =
    // 90.
    QCOMPARE(ok->x(), m_box->width() - ok->geometry().right() - 1);
    QCOMPARE(m_box->size(), QSize(260, layout.clientHeight));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
}

// Each channel runs from the top colour to the bottom one over bands 0 to 254: the top value plus
// the difference times band / 254, with that product cut toward zero.
void AboutBoxTest::gradientBandColor_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QColor>("color");
    // The number in the name is the same colour with red in the lowest byte: 106 + 181 * 256 + 255
    // * 65536 = 16758122.
    QTest::newRow("top band is 16758122") << 0 << QColor(106, 181, 255);
    QTest::newRow("second band") << 1 << QColor(106, 181, 255);
    // Green changes by -181 * 2 / 254 = -1.4, cut to -1, and blue by exactly -1, while red's -0.8
    // is cut to 0.
    QTest::newRow("third band") << 2 << QColor(106, 180, 254);
    // Halfway, green changes by -90.5, cut to -90, which gives 91. Rounding down would give 90.
    // Blue likewise goes from 255 by -63.5, cut to -63, to 192.
    QTest::newRow("middle truncates toward zero") << 127 << QColor(53, 91, 192);
    QTest::newRow("bottom band is navy") << 254 << QColor(0, 0, 128);
}

void AboutBoxTest::gradientBandColor() {
    QFETCH(int, band);
    // The leading :: is needed because the test method of the same name hides the free function
    // inside the class.
    QTEST(::gradientBandColor(band), "color");
}

// Maps a row of the box to one of the 255 bands. The first row gets band 0 and the last gets band
// 254, even at 136 rows, where there are fewer rows than bands and some bands are left out. A
// single row is first and last at once, and gets band 0.
void AboutBoxTest::gradientBandOfRow_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("band");
    QTest::newRow("top row") << 0 << 136 << 0;
    QTest::newRow("bottom row") << 135 << 136 << 254;
    QTest::newRow("middle row") << 68 << 136 << 127;
    QTest::newRow("one row per band") << 100 << 255 << 100;
    QTest::newRow("two rows per band, top") << 1 << 510 << 0;
    QTest::newRow("two rows per band, bottom") << 509 << 510 << 254;
    QTest::newRow("single row") << 0 << 1 << 0;
}

void AboutBoxTest::gradientBandOfRow() {
    QFETCH(int, y);
    QFETCH(int, height);
    QTEST(::gradientBandOfRow(y, height), "band");
}

void AboutBoxTest::backgroundGradientPainted() {
    const QImage shown = m_box->grab().toImage();
    QCOMPARE(shown.width(), 260);
    // Together with the width, this also requires one image pixel for each widget pixel. Otherwise
    // row y of the image would not be row y of the box, and the loop below would compare the wrong
    // colours.
    const int rows = shown.height();
    QCOMPARE(rows, m_box->height());
    // The right edge is clear of every text, so it shows the background alone.
    const int x = shown.width() - 1;
    QCOMPARE(shown.pixelColor(x, 0), QColor(106, 181, 255));
    QCOMPARE(shown.pixelColor(x, rows - 1), QColor(0, 0, 128));
    QCOMPARE(shown.pixelColor(0, rows - 1), QColor(0, 0, 128));
    for (int y = 0; y < rows; ++y)
        QCOMPARE(shown.pixelColor(x, y), ::gradientBandColor(::gradientBandOfRow(y, rows)));
}

void AboutBoxTest::links_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    // The expected text is the address after percent-decoding, the form in which links() compares
    // it. CC and BCC are there but empty.
    QTest::newRow("e-mail") << "emailLink" << product::emailAddress
                            << "mailto:" + product::emailAddress +
                                   "?Subject=Brindlow E-Reader&Body=PS: I'm using TestOS 1 (1.2); "
                                   "CPU: 2400MHz.&CC=&BCC=";
    QTest::newRow("web") << "webLink" << product::webSite << product::webSite;
}

void AboutBoxTest::links() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, opened);
    UrlRecorder desktop;
    auto* link = m_box->findChild<LinkLabel*>(name);
    QCOMPARE(link->text(), address);
    QCOMPARE(link->toolTip(), address);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // The hand belongs to the link alone; the box around it keeps the arrow.
    QCOMPARE(m_box->cursor().shape(), Qt::ArrowCursor);

    const QPair<QColor, bool> normal{QColor(Qt::blue), true};
    const QPair<QColor, bool> hovered{QColor(Qt::red), false};
    const QPair<QColor, bool> pressed{QColor(Qt::yellow), true};
    QCOMPARE(lookOf(link), normal);
    sendEnter(link);
    QCOMPARE(lookOf(link), hovered);
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(lookOf(link), pressed);
    // Pressing only changes the look. The address is opened by the release over the link.
    QVERIFY(desktop.urls().isEmpty());
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(2, 2));
    // The pointer is still on the link after the release, so the look goes back to hovered and not
    // to normal.
    QCOMPARE(lookOf(link), hovered);
    sendLeave(link);
    QCOMPARE(lookOf(link), normal);

    QCOMPARE(desktop.urls().size(), 1);
    // Decoding first makes the comparison independent of which characters QUrl chose to escape.
    QCOMPARE(QUrl::fromPercentEncoding(desktop.urls().first().toEncoded()), opened);
}

void AboutBoxTest::releaseOutsideLinkOpensNothing() {
    UrlRecorder desktop;
    auto* link = m_box->findChild<LinkLabel*>(QStringLiteral("webLink"));
    sendEnter(link);
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    sendLeave(link);
    // While the button is held, leaving the link does not end the pressed look; only the release
    // does.
    QCOMPARE(link->look(), LinkLabel::Look::Pressed);
    // This point lies left of the link and below it. The release there ends in the normal look,
    // not the hovered one, and opens nothing.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, link->height() + 5));
    QCOMPARE(link->look(), LinkLabel::Look::Normal);
    QVERIFY(desktop.urls().isEmpty());
}

void AboutBoxTest::showAboutIsModalAndCentred() {
    // The loop at the end looks through all top-level windows for an about box and would find the
    // one from init.
    m_box.reset();
    const ReaderPaths paths;
    HelpCommands commands(paths, nullptr);
    bool wasAboutBox = false;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
    DialogDriver driver;
    // The answer must be in place before showAbout, which returns only after the box has been
    // closed. Modality and position are read inside it because the box no longer exists
    // afterwards.
    driver.answer<QDialog>([&](QDialog* dialog) {
        wasAboutBox = qobject_cast<AboutBox*>(dialog) != nullptr;
        modality = dialog->windowModality();
        centre = dialog->frameGeometry().center();
        dialog->accept();
    });
    commands.showAbout();
    QVERIFY(wasAboutBox);
    QCOMPARE(modality, Qt::ApplicationModal);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distance is the sum of both offsets, so 5 across and 3 down just passes.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 8,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    // The box is made for one showing and gone once it is closed.
    QVERIFY(!QApplication::activeModalWidget());
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<const AboutBox*>(window));
}

void AboutBoxTest::okPressedByKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    // Esc is expected to press OK as well, so the box ends as accepted and not, as is usual for a
    // QDialog, as rejected.
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void AboutBoxTest::okPressedByKeys() {
    QFETCH(int, key);
    m_box.reset();
    const ReaderPaths paths;
    HelpCommands commands(paths, nullptr);
    int okClicks = 0;
    // Neither Accepted nor Rejected, so a box that never finished cannot pass for either.
    int result = -1;
    DialogDriver driver;
    driver.answer<QDialog>([&](QDialog* box) {
        connect(box->findChild<QPushButton*>(QStringLiteral("okButton")), &QPushButton::clicked,
                [&] { ++okClicks; });
        connect(box, &QDialog::finished, [&](int code) { result = code; });
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key(key));
        // If the key did not close the box, it is closed here. The test then fails on its checks
        // instead of waiting in showAbout for ever.
        if (box->isVisible())
            box->reject();
    });
    commands.showAbout();
    QCOMPARE(okClicks, 1);
    QCOMPARE(result, int(QDialog::Accepted));
}

void AboutBoxTest::mailLinkDescribesThisSystem() {
    m_box.reset();
    const ReaderPaths paths;
    HelpCommands commands(paths, nullptr);
    UrlRecorder desktop;
    DialogDriver driver;
    driver.answer<QDialog>([](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<LinkLabel*>(QStringLiteral("emailLink")),
                          Qt::LeftButton, {}, QPoint(2, 2));
        // A click on the link leaves the box open, so it has to be closed here for showAbout to
        // return.
        dialog->accept();
    });
    commands.showAbout();
    QCOMPARE(desktop.urls().size(), 1);
    // Here the box describes the real machine, so the expected text is built from the same system
    // values. The arg call with several arguments fills all places at once, so a percent sign in a
    // system name is not taken for a place to fill.
    const QString body = QStringLiteral("&Body=PS: I'm using %1 (%2); CPU: %3MHz.&CC=&BCC=")
                             .arg(QSysInfo::prettyProductName(), QSysInfo::productVersion(),
                                  QString::number(cpuMegahertz(QStringLiteral("/proc/cpuinfo"))));
    QVERIFY(QUrl::fromPercentEncoding(desktop.urls().first().toEncoded()).endsWith(body));
}

void AboutBoxTest::focusStartsOnOk() {
    auto* ok = m_box->findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(m_box->focusWidget(), ok);
    // A click on a link opens it and leaves the focus on the button.
    UrlRecorder desktop;
    QTest::mouseClick(m_box->findChild<LinkLabel*>(QStringLiteral("webLink")), Qt::LeftButton);
    QCOMPARE(desktop.urls().size(), 1);
    QCOMPARE(m_box->focusWidget(), ok);
}

// The tabs are counted from the OK button, which has the focus at first: one leads to the e-mail
// link, two to the web link.
void AboutBoxTest::linksAreReachedByTab_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("e-mail by Enter") << 1 << Qt::Key_Return << QStringLiteral("mailto");
    QTest::newRow("e-mail by keypad Enter") << 1 << Qt::Key_Enter << QStringLiteral("mailto");
    QTest::newRow("web by Space") << 2 << Qt::Key_Space << QStringLiteral("http");
}

// Enter on a focused link opens it and leaves the box open; OK is not pressed.
void AboutBoxTest::linksAreReachedByTab() {
    QFETCH(int, tabs);
    QFETCH(QString, scheme);
    UrlRecorder desktop;
    auto* ok = m_box->findChild<QPushButton*>(QStringLiteral("okButton"));
    int okClicks = 0;
    // OK is the default button, so an Enter that the link did not take for itself would press it.
    // The count must stay at zero.
    connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(m_box->focusWidget(), Qt::Key_Tab);
    auto* link = qobject_cast<LinkLabel*>(m_box->focusWidget());
    // The cast gives null when Tab led to some other widget, and the test stops before it sends
    // the key.
    QVERIFY(link);
    QFETCH(Qt::Key, key);
    QTest::keyClick(link, key);
    QCOMPARE(desktop.urls().size(), 1);
    QCOMPARE(desktop.urls().first().scheme(), scheme);
    QCOMPARE(okClicks, 0);
    QVERIFY(m_box->isVisible());
}

void AboutBoxTest::linksAreLinksToAssistiveTechnology() {
    UrlRecorder desktop;
    auto* link = m_box->findChild<LinkLabel*>(QStringLiteral("webLink"));
    // Qt keeps and owns the interface, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), product::webSite);
    QVERIFY(accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Pressing through the interface needs neither mouse nor focus, and must open the same address
    // as a click.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(desktop.urls(), QList<QUrl>{QUrl(product::webSite)});
}

// Provides main with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
