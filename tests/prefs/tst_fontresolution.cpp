/*
 * Runs the reader on a simulated 144 dpi screen to check that font sizes follow the resolution: 10
 * * 144 / 72 = 20 pixels. The platform settings are read when QApplication is constructed, so
 * main() writes the screen description and sets the environment first.
 */
#include "appearancefixture.h"
#include "prefs/fontdialog.h"
#include "prefs/screen.h"
#include "support/dialogdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryFile>
#include <QTest>

// At 144 dots per inch with Qt's high-DPI scaling off, the design font, the font dialog and
// "D&efault font" all mean 10 points: 20 pixels.
class FontResolutionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designFontIsTenPointsAtAnyResolution();
};

void FontResolutionTest::designFontIsTenPointsAtAnyResolution() {
    // Guards the test itself: if the screen setup did not take effect, the sizes below would mean
    // nothing.
    QCOMPARE(screenPixelsPerInch(), 144);
    AppearanceFixture fixture;
    const QString designLook = QStringLiteral("Courier New, 20 px, #000000");
    QCOMPARE(fontLook(*fixture.textView), designLook);

    QString sizeShown;
    DialogDriver driver;
    driver.answer<FontDialog>([&](FontDialog* open) {
        sizeShown = open->findChild<QComboBox*>(QStringLiteral("sizeBox"))->currentText();
        press(open, QDialogButtonBox::Ok);
    });
    // Accepting the dialog unchanged takes the size from 20 pixels to 10 points and back without
    // drift.
    fixture.commands->chooseFont();
    QCOMPARE(sizeShown, QStringLiteral("10"));
    QCOMPARE(fontLook(*fixture.textView), designLook);

    fixture.commands->useDefaultFont();
    QCOMPARE(fontLook(*fixture.textView), designLook);
}

// The offscreen screen is set up before the application starts.
int main(int argc, char** argv) {
    // Declared before the application so that it is destroyed, and the file deleted, after it.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "dense", "x": 0, "y": 0, "width": 1280,
                      "height": 1024, "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    // Keeps Qt from turning the 144 dpi into a scale factor.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    FontResolutionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontresolution.moc"
