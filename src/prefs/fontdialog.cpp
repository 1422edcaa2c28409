/*
 * Builds the fields once, fills them from m_font at each show, and copies them back only when the
 * dialog is accepted. In between, every edit runs fieldsChanged(), which redraws the sample and
 * decides whether OK is enabled but leaves m_font alone. Sizes are points in the fields and pixels
 * in m_font, converted both ways with the one m_pixelsPerInch read at construction.
 */
#include "fontdialog.h"

#include "prefs/colortext.h"
#include "prefs/screen.h"
#include "ui/colorref.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The largest size the dialog offers, as the font dialogs of other readers do.
constexpr int kMaxPoints = 1638;
// The sample shows big fonts no taller than this, so the dialog keeps its size.
constexpr int kSampleHeight = 48;
constexpr int kPlainColorsEnd = int(kPlainColorCount);

QIcon swatch(const QColor& color) {
    QPixmap picture(16, 12);
    picture.fill(color);
    return QIcon(picture);
}

QCheckBox* newCheckBox(const QString& caption, const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// The item data is the raw colour value, not the colour drawn in the swatch, so a system colour
// keeps its number. With no current item the result is 0.
std::uint32_t colorOf(const QComboBox* box) {
    return box->currentData().toUInt();
}

} // namespace

FontDialog::FontDialog(QWidget* parent)
    : QDialog(parent)
    , m_pixelsPerInch(screenPixelsPerInch()) {
    setWindowTitle(QStringLiteral("Font"));
    createFields();
}

void FontDialog::createFields() {
    m_faceBox = new QFontComboBox(this);
    m_faceBox->setObjectName(QStringLiteral("faceBox"));

    m_sizeBox = new QComboBox(this);
    m_sizeBox->setObjectName(QStringLiteral("sizeBox"));
    m_sizeBox->setEditable(true);
    // Text typed by the user stays an edit text and does not join the list of standard sizes.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    // The validator limits typing but lets unfinished input such as an empty text stand, so
    // chosenPoints() checks the text again.
    m_sizeBox->setValidator(new QIntValidator(1, kMaxPoints, m_sizeBox));
    for (const int size : QFontDatabase::standardSizes())
        m_sizeBox->addItem(QString::number(size));

    m_boldBox = newCheckBox(QStringLiteral("&Bold"), QStringLiteral("boldBox"), this);
    m_italicBox = newCheckBox(QStringLiteral("&Italic"), QStringLiteral("italicBox"), this);
    m_underlineBox =
        newCheckBox(QStringLiteral("&Underline"), QStringLiteral("underlineBox"), this);
    m_strikeOutBox =
        newCheckBox(QStringLiteral("Stri&keout"), QStringLiteral("strikeOutBox"), this);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : {m_boldBox, m_italicBox, m_underlineBox, m_strikeOutBox})
        styles->addWidget(box);

    // The plain colours by their names without the "cl".
    m_colorBox = new QComboBox(this);
    m_colorBox->setObjectName(QStringLiteral("colorBox"));
    // Adding 2 to the name skips its "cl", so "clRed" is listed as "Red".
    for (const ColorName& entry : colorNames().first(kPlainColorCount))
        m_colorBox->addItem(swatch(colorFromRef(entry.value)), QLatin1String(entry.name + 2),
                            entry.value);
    // The activated signal comes only from the user, not from setCurrentIndex(), so loading the
    // fields does not count as a choice. It also comes when the user picks the entry that is
    // already current.
    connect(m_colorBox, &QComboBox::activated, this, [this] { m_colorChosen = true; });

    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFixedHeight(kSampleHeight + 16);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Font:"), m_faceBox);
    form->addRow(QStringLiteral("&Size:"), m_sizeBox);
    form->addRow(QStringLiteral("Style:"), styles);
    form->addRow(QStringLiteral("&Color:"), m_colorBox);
    form->addRow(QStringLiteral("Sample:"), m_sample);
    form->addRow(m_buttons);

    // Connected last, because fieldsChanged() uses the sample and the buttons, and filling the
    // boxes above already changes their current text.
    connect(m_faceBox, &QComboBox::currentTextChanged, this, &FontDialog::fieldsChanged);
    connect(m_sizeBox, &QComboBox::currentTextChanged, this, &FontDialog::fieldsChanged);
    connect(m_colorBox, &QComboBox::currentIndexChanged, this, &FontDialog::fieldsChanged);
    for (QCheckBox* box : {m_boldBox, m_italicBox, m_underlineBox, m_strikeOutBox})
        connect(box, &QCheckBox::toggled, this, &FontDialog::fieldsChanged);
}

void FontDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Loading the fields then would throw away the user's edits.
    if (event->spontaneous())
        return;
    loadFields();
    Q_EMIT opening();
}

void FontDialog::loadFields() {
    // The exact face name, even of a face this system lacks, as the edit text.
    m_faceBox->setEditText(m_font.family);
    // At 96 pixels per inch a height of 13 pixels shows as 10 points (9.75 rounded), and 10 points
    // give 13 pixels again.
    m_sizeBox->setEditText(QString::number(pointsFromPixels(m_font.pixelHeight, m_pixelsPerInch)));
    m_boldBox->setChecked(m_font.bold);
    m_italicBox->setChecked(m_font.italic);
    m_underlineBox->setChecked(m_font.underline);
    m_strikeOutBox->setChecked(m_font.strikeOut);
    selectColor(m_font.color);
    // Cleared at each show, so a choice made in an earlier showing does not carry over.
    m_colorChosen = false;
}

// A colour outside the list gets an entry of its own, "Custom", after the plain colours.
void FontDialog::selectColor(std::uint32_t color) {
    // Drops the "Custom" entry of an earlier call, so the list never holds more than one.
    while (m_colorBox->count() > kPlainColorsEnd)
        m_colorBox->removeItem(kPlainColorsEnd);
    // clRed is found at index 9. A value such as 0x123456 is not found and becomes entry 16, right
    // after the plain colours.
    int index = m_colorBox->findData(color);
    if (index < 0) {
        m_colorBox->addItem(swatch(screenColor(color)), QStringLiteral("Custom"), color);
        index = kPlainColorsEnd;
    }
    m_colorBox->setCurrentIndex(index);
}

// Both ends of the range count: "1" and "1638" are sizes, while "0", "1639" and an empty text are
// not.
std::optional<int> FontDialog::chosenPoints() const {
    bool isNumber = false;
    const int points = m_sizeBox->currentText().toInt(&isNumber);
    if (!isNumber || points < 1 || points > kMaxPoints)
        return std::nullopt;
    return points;
}

void FontDialog::fieldsChanged() {
    const QString face = m_faceBox->currentText();
    const auto points = chosenPoints();
    // OK needs a face name and a valid size.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!face.isEmpty() && points);

    QFont sample = m_sample->font();
    sample.setFamily(face);
    // An invalid size is drawn as 1 point, since a font needs a pixel size above zero. At 96
    // pixels per inch 36 points reach the 48 pixel limit, so bigger sizes all look alike in the
    // sample.
    sample.setPixelSize(
        std::min(pixelsFromPoints(points.value_or(1), m_pixelsPerInch), kSampleHeight));
    sample.setBold(m_boldBox->isChecked());
    sample.setItalic(m_italicBox->isChecked());
    sample.setUnderline(m_underlineBox->isChecked());
    sample.setStrikeOut(m_strikeOutBox->isChecked());
    m_sample->setFont(sample);
    QPalette colors = m_sample->palette();
    colors.setColor(QPalette::WindowText, screenColor(colorOf(m_colorBox)));
    m_sample->setPalette(colors);
}

// Both accept() and reject() end here, so this one place decides whether the fields reach m_font.
void FontDialog::done(int result) {
    if (result == Accepted) {
        // The face and the size are checked again because accept() can also be called without the
        // OK button; a bad field leaves that part of the font as it was.
        if (const QString face = m_faceBox->currentText(); !face.isEmpty())
            m_font.family = face;
        if (const auto points = chosenPoints())
            m_font.pixelHeight = pixelsFromPoints(*points, m_pixelsPerInch);
        m_font.bold = m_boldBox->isChecked();
        m_font.italic = m_italicBox->isChecked();
        m_font.underline = m_underlineBox->isChecked();
        m_font.strikeOut = m_strikeOutBox->isChecked();
        // Without this test, a colour that a receiver of opening() put into the font would be
        // overwritten by the one the list shows.
        if (m_colorChosen)
            m_font.color = colorOf(m_colorBox);
    }
    // This comes last because it emits accepted() and finished(), whose receivers may read
    // textFont().
    QDialog::done(result);
}
