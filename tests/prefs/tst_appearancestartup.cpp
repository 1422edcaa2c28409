/*
 * Starts the reader on a given settings file and checks the colours, the font, the two menu marks
 * and any error message that result. Each data row holds the bytes of the file and the expected
 * outcome; the test hands the bytes to an AppearanceFixture, whose construction performs the
 * start-up, and then reads the result from the fixture. The rows cover defaults, the accepted
 * spellings of values, malformed values that fall back, and malformed values that stop start-up
 * half-way. The last kind also pins down the order in which settings are applied.
 */
#include "appearancefixture.h"
#include "textview/textview.h"
#include "ui/colorref.h"

#include <QAction>
#include <QApplication>
#include <QTest>

// What the screen and the menus show after the reader has started, for each settings file.
class AppearanceStartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void appliesStoredPreferences_data();
    void appliesStoredPreferences();
};

void AppearanceStartupTest::appliesStoredPreferences_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("colorsMark");
    QTest::addColumn<bool>("fontMark");
    QTest::addColumn<QColor>("contents");
    QTest::addColumn<QColor>("splitter");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("error");

    // Colour numbers hold red in the low byte: 16753994 is 0xFFA54A, so red 74, green 165, blue
    // 255. The lighter 16770764 is 0xFFE6CC, so 204, 230, 255.
    const QColor sky = colorFromRef(16753994);
    const QColor light = colorFromRef(16770764);
    const QColor white = Qt::white;
    const QString courier = QStringLiteral("Courier New, 13 px, #000000");
    const QString none;

    // A null QByteArray means that no file exists, while the non-null empty one in the next row
    // means a file of zero bytes. The test tells them apart with isNull(), so the two must not be
    // merged.
    QTest::newRow("no file") << QByteArray() << true << true << sky << sky << light << courier
                             << none;
    QTest::newRow("empty file") << QByteArray("") << true << true << sky << sky << light << courier
                                << none;
    // Four spellings of one colour: a name, hexadecimal after a dollar sign, decimal (16777215 is
    // 0xFFFFFF), and the name in capitals.
    for (const char* written : {"clWhite", "$00FFFFFF", "16777215", "CLWHITE"}) {
        QTest::addRow("contents %s", written)
            << "[options]\r\ncontents=" + QByteArray(written) + "\r\n"
            << true << true << QColor(Qt::white) << QColor(Qt::white) << light << courier << none;
    }
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF[options]\r\ncontents=clWhite\r\n") << true << true << white
        << white << light << courier << none;
    // The length is given because the constructor would otherwise stop at the NUL: 11 bytes for
    // the header line, 16 up to the NUL, 1 for it, 4 for "junk" and 2 for the line break make 34.
    QTest::newRow("a value ends at a NUL")
        << QByteArray("[options]\r\ncontents=clWhite\0junk\r\n", 34) << true << true << white
        << white << light << courier << none;
    QTest::newRow("font of size 0: 10 points")
        << QByteArray("[options]\r\nfont=Arial,0,clRed,0,0,0,0\r\n") << true << true << sky << sky
        << light << "Arial, 13 px, #ff0000" << none;
    QTest::newRow("text colour") << QByteArray("[options]\r\ntext=clYellow\r\n") << true << true
                                 << sky << sky << QColor(Qt::yellow) << courier << none;
    // The expected colour is taken from the palette at run time, since it depends on the style and
    // platform in use.
    QTest::newRow("system colour")
        << QByteArray("[options]\r\ncontents=clBtnFace\r\n") << true << true
        << QApplication::palette().color(QPalette::Button)
        << QApplication::palette().color(QPalette::Button) << light << courier << none;
    // The marks are separate from the values: clearing both leaves the default colours and font on
    // screen.
    QTest::newRow("marks 0 and 0x0") << QByteArray("[options]\r\ndefcol=0\r\ndeffont=0x0\r\n")
                                     << false << false << sky << sky << light << courier << none;
    // A number other than zero sets a mark, and text that is no number falls back to the default,
    // which is set.
    QTest::newRow("marks 2 and yes") << QByteArray("[options]\r\ndefcol=2\r\ndeffont=yes\r\n")
                                     << true << true << sky << sky << light << courier << none;
    QTest::newRow("mark of an empty flag")
        << QByteArray("[options]\r\ndefcol=\r\ndeffont=0\r\n") << true << false << sky << sky
        << light << courier << none;
    QTest::newRow("font") << QByteArray("[options]\r\nfont=Arial,12,clRed,1,0,0,0\r\n") << true
                          << true << sky << sky << light << "Arial, 16 px, #ff0000, bold" << none;
    // An unreadable size does not raise an error as a bad colour does; it becomes 10 points, 13
    // pixels, and the other fields still count.
    QTest::newRow("font of a bad size")
        << QByteArray("[options]\r\nfont=Arial,big,clBlack,0,0,0,0\r\n") << true << true << sky
        << sky << light << "Arial, 13 px, #000000" << none;
    // A font needs seven fields. With fewer, or with a real eighth as in the next row, the whole
    // value is ignored; an empty eighth after a final comma is accepted.
    QTest::newRow("font of two fields") << QByteArray("[options]\r\nfont=Arial,12\r\n") << true
                                        << true << sky << sky << light << courier << none;
    QTest::newRow("font of eight fields")
        << QByteArray("[options]\r\nfont=Arial,12,clRed,1,0,0,0,0\r\n") << true << true << sky
        << sky << light << courier << none;
    QTest::newRow("font with a final comma")
        << QByteArray("[options]\r\nfont=Arial,12,clNavy,0,0,0,0,\r\n") << true << true << sky
        << sky << light << "Arial, 16 px, #000080" << none;
    // An empty face keeps the default one while the other fields apply: 14 points are 18.67
    // pixels, so 19.
    QTest::newRow("font with an empty face")
        << QByteArray("[options]\r\nfont=,14,clNavy,0,1,0,0\r\n") << true << true << sky << sky
        << light << "Courier New, 19 px, #000080, italic" << none;
    // The clRed under [Other] must not be taken. Section and key match in spite of blanks and
    // case, and $0000FFFF has red and green full and blue zero, which is yellow.
    QTest::newRow("hand-edited file")
        << QByteArray("; colours\n[Other]\ncontents=clRed\n\n[ OPTIONS ]\n  Contents =  clLime \n"
                      "TEXT=$0000FFFF\nDefFont = 0\n")
        << true << false << QColor(Qt::green) << QColor(Qt::green) << QColor(Qt::yellow) << courier
        << none;

    // An error ends start-up at the step that failed.
    const QByteArray laterKeys("text=clRed\r\nfont=Arial,12,clRed,1,0,0,0\r\n");
    // The mark is read before the colour fails, so it is cleared; the text colour and font that
    // follow in the file are never applied.
    QTest::newRow("empty contents colour")
        << "[options]\r\ndefcol=0\r\ncontents=\r\n" + laterKeys << false << true << sky << sky
        << light << courier << "'' is not a valid integer value";
    // The window contents turn white but the splitter keeps its default, so the splitter is
    // coloured after the text colour has been read.
    QTest::newRow("bad text colour")
        << QByteArray(
               "[options]\r\ncontents=clWhite\r\ntext=pale\r\nfont=Arial,12,clRed,1,0,0,0\r\n")
        << true << true << white << sky << light << courier
        << "'pale' is not a valid integer value";
    // Face and size are already applied when the colour fails; the colour stays black and the bold
    // flag behind it is not reached.
    QTest::newRow("bad font colour")
        << QByteArray("[options]\r\nfont=Arial,12,reddish,1,0,0,0\r\n") << true << true << sky
        << sky << light << "Arial, 16 px, #000000"
        << "'reddish' is not a valid integer value";
    // The third style field is not reached: the error comes from the italic flag, after bold has
    // been applied.
    QTest::newRow("bad font style")
        << QByteArray("[options]\r\nfont=Arial,12,clRed,1,x,0,0\r\n") << true << true << sky << sky
        << light << "Arial, 16 px, #ff0000, bold"
        << "'x' is not a valid integer value";
}

void AppearanceStartupTest::appliesStoredPreferences() {
    QFETCH(QByteArray, file);
    QFETCH(bool, colorsMark);
    QFETCH(bool, fontMark);
    QFETCH(QColor, contents);
    QFETCH(QColor, splitter);
    QFETCH(QColor, text);
    QFETCH(QString, font);
    QFETCH(QString, error);

    const AppearanceFixture fixture(file);
    // The message shown is the error text with a full stop added. A row without an error expects
    // no message at all, not an empty one.
    QCOMPARE(fixture.startupMessages, error.isEmpty() ? QStringList() : QStringList{error + u'.'});
    QCOMPARE(fixture.defaultColorsAction->isChecked(), colorsMark);
    QCOMPARE(fixture.defaultFontAction->isChecked(), fontMark);
    QCOMPARE(contentsColorOf(fixture), contents);
    QCOMPARE(splitterColorOf(fixture), splitter);
    QCOMPARE(fixture.textView->backgroundColor(), text);
    QCOMPARE(fontLook(*fixture.textView), font);
    // What the window shows is what the preferences hold.
    QCOMPARE(shownAppearance(fixture), appearanceOf(*fixture.preferences));
    // Start-up writes nothing.
    QCOMPARE(fixture.settingsBytes(), file.isNull() ? QByteArray("<no file>") : file);
}

QTEST_MAIN(AppearanceStartupTest)
#include "tst_appearancestartup.moc"
