/*
 * Checks the conversions between settings values and their texts: colours to names or numbers,
 * fonts to comma-separated fields, and points to pixels. A slot whose name has a _data partner
 * runs once for each row of the table that the partner fills. A font text gives its size in points
 * while TextFont holds pixels, so the font tests build on the size conversion at 96 pixels per
 * inch. Expected styles travel as one bit mask, which fontOf and stylesOf turn into the four flags
 * and back.
 */
#include "prefs/colortext.h"
#include "prefs/fonttext.h"

#include <QSet>
#include <QTest>

namespace {

constexpr int Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8;

int stylesOf(const TextFont& font) {
    return (font.bold ? Bold : 0) | (font.italic ? Italic : 0) | (font.underline ? Underline : 0) |
           (font.strikeOut ? StrikeOut : 0);
}

// Undoes stylesOf: a mask of 5 gives bold and underline. The values are matched to TextFont by
// position, so their order must follow its members.
TextFont fontOf(const QString& family, int pixels, std::uint32_t color, int styles) {
    return {family,
            pixels,
            color,
            bool(styles & Bold),
            bool(styles & Italic),
            bool(styles & Underline),
            bool(styles & StrikeOut)};
}

} // namespace

// The texts of colours and fonts in the settings file.
class ValueTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colorNameTable();
    void writesColors_data();
    void writesColors();
    void readsColors_data();
    void readsColors();
    void rejectsColors_data();
    void rejectsColors();
    void convertsPointsAndPixels_data();
    void convertsPointsAndPixels();
    void writesFonts_data();
    void writesFonts();
    void readsFonts_data();
    void readsFonts();
};

void ValueTextsTest::colorNameTable() {
    // The table has three parts in a fixed order: the plain colours at 0 to 15, the system colours
    // at 16 to 40, and clNone at 41.
    const auto names = colorNames();
    QCOMPARE(names.size(), std::size_t(42));
    QCOMPARE(QLatin1String(names[0].name), "clBlack");
    QCOMPARE(QLatin1String(names[15].name), "clWhite");
    QCOMPARE(QLatin1String(names[16].name), "clScrollBar");
    QCOMPARE(QLatin1String(names[40].name), "clInfoBk");
    QCOMPARE(QLatin1String(names[41].name), "clNone");
    QSet<QString> distinct;
    for (std::size_t i = 0; i < names.size(); ++i) {
        distinct.insert(QString::fromLatin1(names[i].name).toLower());
        // A system colour's value follows from its place: clInfoBk at 40 is 24 after clScrollBar,
        // which gives the 0x80000018 expected in writesColors_data. clNone at 41 breaks the
        // sequence and is left out.
        if (i >= kPlainColorCount && i < 41)
            QCOMPARE(names[i].value, kSystemColorBase + std::uint32_t(i - kPlainColorCount));
    }
    QCOMPARE(distinct.size(), 42);
}

// Red is the lowest byte and blue the highest of the three: 255 is red, and 8388608, or 0x800000,
// is navy. A value without a name becomes $ and eight hex digits, so 16753994 is $00FFA54A.
void ValueTextsTest::writesColors_data() {
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("black") << 0u << "clBlack";
    QTest::newRow("maroon") << 128u << "clMaroon";
    QTest::newRow("red") << 255u << "clRed";
    QTest::newRow("navy") << 8388608u << "clNavy";
    QTest::newRow("white") << 16777215u << "clWhite";
    QTest::newRow("contents default") << 16753994u << "$00FFA54A";
    QTest::newRow("text default") << 16770764u << "$00FFE6CC";
    QTest::newRow("small") << 1u << "$00000001";
    QTest::newRow("system colour") << 0x80000005u << "clWindow";
    QTest::newRow("last system colour") << 0x80000018u << "clInfoBk";
    // One past clInfoBk there is no name left, so the number is written although its top bit is
    // set.
    QTest::newRow("beyond the system colours") << 0x80000019u << "$80000019";
    QTest::newRow("none") << 0x1FFFFFFFu << "clNone";
    QTest::newRow("all bits") << 0xFFFFFFFFu << "$FFFFFFFF";
}

void ValueTextsTest::writesColors() {
    QFETCH(uint, color);
    QFETCH(QString, text);
    QCOMPARE(colorText(color), text);
}

void ValueTextsTest::readsColors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");
    QTest::newRow("name") << "clWhite" << 16777215u;
    QTest::newRow("name in capitals") << "CLWHITE" << 16777215u;
    QTest::newRow("name in small letters") << "clwindow" << 0x80000005u;
    QTest::newRow("hex") << "$00FFFFFF" << 16777215u;
    QTest::newRow("short hex") << "$ffffff" << 16777215u;
    QTest::newRow("0x") << "0xFF" << 255u;
    QTest::newRow("x") << "x1f" << 31u;
    QTest::newRow("decimal") << "16777215" << 16777215u;
    QTest::newRow("leading blanks") << "  16777215" << 16777215u;
    QTest::newRow("sign") << "+255" << 255u;
    // A negative number wraps to 32 bits, so -1 sets every bit.
    QTest::newRow("negative") << "-1" << 0xFFFFFFFFu;
    QTest::newRow("system colour by number") << "$80000005" << 0x80000005u;
    QTest::newRow("none") << "clNone" << 0x1FFFFFFFu;
    QTest::newRow("btnface") << "clBtnFace" << 0x8000000Fu;
}

void ValueTextsTest::readsColors() {
    QFETCH(QString, text);
    QFETCH(uint, color);
    QCOMPARE(parseColorText(text), std::optional<std::uint32_t>(color));
}

void ValueTextsTest::rejectsColors_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("plain word") << "white";
    // Blanks are accepted before a number, as in readsColors_data, but not after it, and not
    // before a name.
    QTest::newRow("trailing blank") << "16777215 ";
    QTest::newRow("blank before a name") << " clWhite";
    QTest::newRow("name with a blank") << "cl White";
    // This is 2 to the power of 32, one more than a colour can hold; it must fail and not wrap to
    // 0.
    QTest::newRow("too large") << "4294967296";
}

void ValueTextsTest::rejectsColors() {
    QFETCH(QString, text);
    QCOMPARE(parseColorText(text), std::nullopt);
}

void ValueTextsTest::convertsPointsAndPixels_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("pointsBack");
    // Pixels are points times pixels per inch over 72, rounded: 10 at 96 gives 13.33, so 13, and
    // back 13 * 72 / 96 = 9.75, so 10.
    QTest::newRow("10 at 96") << 10 << 96 << 13 << 10;
    QTest::newRow("12 at 96") << 12 << 96 << 16 << 12;
    QTest::newRow("14 at 96") << 14 << 96 << 19 << 14;
    QTest::newRow("8 at 96") << 8 << 96 << 11 << 8;
    QTest::newRow("10 at 120") << 10 << 120 << 17 << 10;
    QTest::newRow("11 at 144") << 11 << 144 << 22 << 11;
    QTest::newRow("negative counts as its size") << -12 << 96 << 16 << 12;
    // One pixel is 0.75 points, which rounds to 1, so this row does not come back to the 0 it
    // started from.
    QTest::newRow("zero is one pixel") << 0 << 96 << 1 << 1;
    // The height is capped: the 3072 points that come back at 96 stand for 4096 pixels.
    QTest::newRow("huge is cut down") << 2147483647 << 96 << kMaxPixelHeight << 3072;
    // The literal 2147483648 does not fit an int, hence the subtraction. The magnitude of this
    // value does not fit one either, so the conversion cannot simply negate it.
    QTest::newRow("most negative") << int(-2147483647 - 1) << 96 << kMaxPixelHeight << 3072;
}

void ValueTextsTest::convertsPointsAndPixels() {
    QFETCH(int, points);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, pixels);
    QFETCH(int, pointsBack);
    QCOMPARE(pixelsFromPoints(points, pixelsPerInch), pixels);
    QCOMPARE(pointsFromPixels(pixels, pixelsPerInch), pointsBack);
}

void ValueTextsTest::writesFonts_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("styles");
    QTest::addColumn<QString>("text");
    QTest::newRow("design font") << "Courier New" << 13 << 0u << 0
                                 << "Courier New,10,clBlack,0,0,0,0";
    QTest::newRow("every style") << "Arial" << 19 << 8388608u
                                 << (Bold | Italic | Underline | StrikeOut)
                                 << "Arial,14,clNavy,1,1,1,1";
    QTest::newRow("one style each")
        << "Arial" << 16 << 255u << Underline << "Arial,12,clRed,0,0,1,0";
    QTest::newRow("hex colour") << "Liberation Mono" << 13 << 16753994u << StrikeOut
                                << "Liberation Mono,10,$00FFA54A,0,0,0,1";
    QTest::newRow("face with a comma")
        << "Foo, Bar" << 13 << 0u << Italic << "Foo, Bar,10,clBlack,0,1,0,0";
}

void ValueTextsTest::writesFonts() {
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(uint, color);
    QFETCH(int, styles);
    QFETCH(QString, text);
    QCOMPARE(fontText(fontOf(family, pixels, color, styles), 96), text);
}

// Every row starts from Courier New, 13 pixels, maroon, bold.
void ValueTextsTest::readsFonts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("styles");
    QTest::addColumn<QString>("badField");

    const QString courier = QStringLiteral("Courier New");
    // A null badField means that no field is reported. It must differ from an empty one, since the
    // field at fault can itself be empty, as in the row "empty colour".
    const QString none;
    QTest::newRow("seven fields") << "Arial,12,clRed,1,0,0,0"
                                  << "Arial" << 16 << 255u << Bold << none;
    QTest::newRow("every style") << "Arial,14,clNavy,0,1,1,1"
                                 << "Arial" << 19 << 8388608u << (Italic | Underline | StrikeOut)
                                 << none;
    QTest::newRow("a style field that is not 0 sets it")
        << "Arial,12,clRed,2,-1,0,0"
        << "Arial" << 16 << 255u << (Bold | Italic) << none;
    QTest::newRow("final comma") << "Arial,12,clNavy,0,0,0,0,"
                                 << "Arial" << 16 << 8388608u << 0 << none;
    QTest::newRow("size not an integer: 10 points") << "Arial,big,clBlack,0,0,0,0"
                                                    << "Arial" << 13 << 0u << 0 << none;
    QTest::newRow("empty size: 10 points") << "Arial,,clBlack,0,0,0,0"
                                           << "Arial" << 13 << 0u << 0 << none;
    QTest::newRow("size 0: 10 points") << "Arial,0,clBlack,0,0,0,0"
                                       << "Arial" << 13 << 0u << 0 << none;
    QTest::newRow("negative size: its magnitude") << "Arial,-12,clBlack,0,0,0,0"
                                                  << "Arial" << 16 << 0u << 0 << none;
    QTest::newRow("hex size") << "Arial,$C,clBlack,0,0,0,0"
                              << "Arial" << 16 << 0u << 0 << none;
    QTest::newRow("empty face keeps the face")
        << ",14,clNavy,0,1,0,0" << courier << 19 << 8388608u << Italic << none;
    QTest::newRow("colour by number") << "Arial,12,16777215,0,0,0,0"
                                      << "Arial" << 16 << 16777215u << 0 << none;
    // With another count of fields than seven the whole text is ignored: the font keeps its
    // starting values and no field is reported.
    QTest::newRow("two fields") << "Arial,12" << courier << 13 << 128u << Bold << none;
    QTest::newRow("eight fields") << "Arial,12,clRed,1,0,0,0,0" << courier << 13 << 128u << Bold
                                  << none;
    QTest::newRow("face with a comma")
        << "Foo, Bar,10,clBlack,0,0,0,0" << courier << 13 << 128u << Bold << none;
    QTest::newRow("empty text") << "" << courier << 13 << 128u << Bold << none;
    QTest::newRow("a lone comma") << "," << courier << 13 << 128u << Bold << none;
    // Fields are applied from left to right until one fails, and what was applied stays. Here the
    // size is already 16 pixels, while the colour keeps 128 and the styles after it keep Bold.
    QTest::newRow("bad colour: face and size stay applied")
        << "Arial,12,reddish,0,1,0,0"
        << "Arial" << 16 << 128u << Bold << "reddish";
    QTest::newRow("empty colour") << "Arial,12,,0,1,0,0"
                                  << "Arial" << 16 << 128u << Bold << "";
    // Seven commas make eight pieces, but nothing after a final comma counts as a field, which
    // leaves seven. The empty face keeps Courier New, the empty size gives 13 pixels, and the
    // empty colour is the one reported.
    QTest::newRow("seven empty fields") << ",,,,,,," << courier << 13 << 128u << Bold << "";
    // The styles are cleared before the bold field is read, so the starting Bold is lost even
    // though the field fails.
    QTest::newRow("bad bold: styles cleared") << "Arial,12,clRed,x,1,0,0"
                                              << "Arial" << 16 << 255u << 0 << "x";
    QTest::newRow("bad underline: bold and italic applied")
        << "Arial,12,clRed,1,1,no,1"
        << "Arial" << 16 << 255u << (Bold | Italic) << "no";
    QTest::newRow("a blank after a style") << "Arial,12,clRed,0,0,0,1 "
                                           << "Arial" << 16 << 255u << 0 << "1 ";
}

void ValueTextsTest::readsFonts() {
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(uint, color);
    QFETCH(int, styles);
    QFETCH(QString, badField);

    TextFont font = fontOf(QStringLiteral("Courier New"), 13, 128, Bold);
    const auto bad = applyFontText(text, font, 96);
    QCOMPARE(bad.has_value(), !badField.isNull());
    if (bad)
        QCOMPARE(*bad, badField);
    QCOMPARE(font.family, family);
    QCOMPARE(font.pixelHeight, pixels);
    QCOMPARE(font.color, std::uint32_t(color));
    QCOMPARE(stylesOf(font), styles);
}

// No widgets or platform fonts are used, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(ValueTextsTest)
#include "tst_valuetexts.moc"
