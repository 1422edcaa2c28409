#include "appearancefixture.h"
#include "prefs/fontdialog.h"
#include "support/dialogdriver.h"
#include "support/messageboxrecorder.h"
#include "textview/textview.h"
#include "ui/colorref.h"
#include "ui/panesplitter.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <map>

Q_DECLARE_METATYPE(SettingsFile)

namespace {

using Command = void (AppearanceCommands::*)();

Command commandNamed(const QString& name) {
    static const std::map<QString, Command> commands = {
        {QStringLiteral("font"), &AppearanceCommands::chooseFont},
        {QStringLiteral("default font"), &AppearanceCommands::useDefaultFont},
        {QStringLiteral("contents colour"), &AppearanceCommands::chooseContentsColor},
        {QStringLiteral("text colour"), &AppearanceCommands::chooseTextColor},
        {QStringLiteral("default colours"), &AppearanceCommands::useDefaultColors},
    };
    return commands.at(name);
}

const QColor kSky = colorFromRef(16753994);
const QColor kLight = colorFromRef(16770764);
const QString kCourier = QStringLiteral("Courier New, 13 px, #000000");

QString fieldsOf(QDialog* dialog) {
    return QStringList{dialog->findChild<QComboBox*>(QStringLiteral("faceBox"))->currentText(),
                       dialog->findChild<QComboBox*>(QStringLiteral("sizeBox"))->currentText(),
                       dialog->findChild<QComboBox*>(QStringLiteral("colorBox"))->currentText()}
        .join(QStringLiteral(", "));
}

void answerFontDialogWithOk(DialogDriver& driver, QString* fieldsShown = nullptr) {
    driver.answer<FontDialog>([fieldsShown](FontDialog* open) {
        if (fieldsShown)
            *fieldsShown = fieldsOf(open);
        press(open, QDialogButtonBox::Ok);
    });
}

void answerColorDialog(DialogDriver& driver, const QColor& chosen, QColor* shown = nullptr) {
    driver.answer<QColorDialog>([chosen, shown](QColorDialog* open) {
        if (shown)
            *shown = open->currentColor();
        open->setCurrentColor(chosen);
        press(open, QDialogButtonBox::Ok);
    });
}

// The reader after start-up on the given settings file (none when null).
std::unique_ptr<AppearanceFixture> startedWith(const QByteArray& file) {
    return std::make_unique<AppearanceFixture>(file);
}

} // namespace

// The appearance commands: what each shows, marks and writes, and how each fails.
class AppearanceCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fontOkWithoutChangeWritesTheFontAgain();
    void fontChoiceIsShownAndWritten();
    void fontDialogOpensOnScreenFontWithStoredColor();
    void fontDialogReadsStoredFontEachTime();
    void fontDialogReportsBadStoredFontThenOpens();
    void dialogCancelChangesNothing_data();
    void dialogCancelChangesNothing();
    void defaultFont_data();
    void defaultFont();
    void colorCommands_data();
    void colorCommands();
    void defaultColors_data();
    void defaultColors();
    void readOnlySettingsFile_data();
    void readOnlySettingsFile();
    void everyPathGoesThroughThePreferences_data();
    void everyPathGoesThroughThePreferences();
    void marksShowTheFlagsAfterEveryTrigger_data();
    void marksShowTheFlagsAfterEveryTrigger();
    void controlsFollowThePreferences();
    void toolbarToggles();
    void caretToggles();
};

void AppearanceCommandsTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// The mark goes, "deffont" becomes "0" and the font is written again, though nothing on the
// screen changes.
void AppearanceCommandsTest::fontOkWithoutChangeWritesTheFontAgain() {
    const auto fixture = startedWith({});
    DialogDriver driver;
    QString fieldsShown;
    answerFontDialogWithOk(driver, &fieldsShown);
    fixture->commands->chooseFont();
    QCOMPARE(driver.answered(), 1);
    QCOMPARE(fieldsShown, QStringLiteral("Courier New, 10, Black"));
    QVERIFY(!fixture->defaultFontAction->isChecked());
    QCOMPARE(fontLook(*fixture->textView), kCourier);
    QCOMPARE(fixture->settingsBytes(),
             QByteArray("[options]\r\ndeffont=0\r\nfont=Courier New,10,clBlack,0,0,0,0\r\n"));
}

void AppearanceCommandsTest::fontChoiceIsShownAndWritten() {
    const auto fixture = startedWith("[options]\r\ndefcol=0\r\n");
    DialogDriver driver;
    driver.answer<FontDialog>([](FontDialog* open) {
        open->findChild<QComboBox*>(QStringLiteral("faceBox"))
            ->setEditText(QStringLiteral("Liberation Serif"));
        QLineEdit* size = open->findChild<QComboBox*>(QStringLiteral("sizeBox"))->lineEdit();
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("14"));
        QTest::mouseClick(open->findChild<QCheckBox*>(QStringLiteral("boldBox")), Qt::LeftButton);
        QTest::mouseClick(open->findChild<QCheckBox*>(QStringLiteral("strikeOutBox")),
                          Qt::LeftButton);
        QTest::keyClicks(open->findChild<QComboBox*>(QStringLiteral("colorBox")),
                         QStringLiteral("Red"));
        press(open, QDialogButtonBox::Ok);
    });
    fixture->commands->chooseFont();
    QCOMPARE(fontLook(*fixture->textView),
             QStringLiteral("Liberation Serif, 19 px, #ff0000, bold, strikeout"));
    QVERIFY(!fixture->defaultFontAction->isChecked());
    QCOMPARE(fixture->settingsBytes(), QByteArray("[options]\r\ndefcol=0\r\ndeffont=0\r\n"
                                                  "font=Liberation Serif,14,clRed,1,0,0,1\r\n"));
}

// Another copy of the reader stored a different font: the dialog opens on the screen's font, and
// OK without a colour choice keeps the fields and takes the stored font's colour.
void AppearanceCommandsTest::fontDialogOpensOnScreenFontWithStoredColor() {
    const auto fixture = startedWith("[options]\r\nfont=Liberation Sans,12,clRed,0,1,0,0\r\n");
    fixture->writeSettings("[options]\r\nfont=DejaVu Sans,20,clLime,1,0,1,1\r\n");
    DialogDriver driver;
    QString fieldsShown;
    answerFontDialogWithOk(driver, &fieldsShown);
    fixture->commands->chooseFont();
    QCOMPARE(fieldsShown, QStringLiteral("Liberation Sans, 12, Red"));
    QCOMPARE(fontLook(*fixture->textView),
             QStringLiteral("Liberation Sans, 16 px, #00ff00, italic"));
    QCOMPARE(fixture->settingsBytes(),
             QByteArray("[options]\r\nfont=Liberation Sans,12,clLime,0,1,0,0\r\ndeffont=0\r\n"));
}

void AppearanceCommandsTest::fontDialogReadsStoredFontEachTime() {
    const auto fixture = startedWith({});
    DialogDriver driver;
    QStringList looks;
    for (const char* color : {"clRed", "clLime"}) {
        fixture->writeSettings("[options]\r\nfont=Arial,12," + QByteArray(color) + ",0,0,0,0\r\n");
        answerFontDialogWithOk(driver);
        fixture->commands->chooseFont();
        looks.append(fontLook(*fixture->textView));
    }
    QCOMPARE(looks, (QStringList{"Courier New, 13 px, #ff0000", "Courier New, 13 px, #00ff00"}));
}

// The colour before the faulty style field reached the dialog's font; the fields show the screen.
void AppearanceCommandsTest::fontDialogReportsBadStoredFontThenOpens() {
    const auto fixture = startedWith({});
    fixture->writeSettings("[options]\r\nfont=Liberation Sans,12,clRed,x,0,0,0\r\n");
    MessageBoxRecorder recorder;
    QStringList boxesBeforeDialog;
    QString fieldsShown;
    DialogDriver driver;
    driver.answer<FontDialog>([&](FontDialog* open) {
        boxesBeforeDialog = recorder.texts();
        fieldsShown = fieldsOf(open);
        press(open, QDialogButtonBox::Ok);
    });
    fixture->commands->chooseFont();
    QCOMPARE(boxesBeforeDialog, QStringList{"'x' is not a valid integer value."});
    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes().first().title, QStringLiteral("Brindlow E-Reader"));
    QCOMPARE(fieldsShown, QStringLiteral("Courier New, 10, Black"));
    QCOMPARE(fontLook(*fixture->textView), QStringLiteral("Courier New, 13 px, #ff0000"));
    QCOMPARE(fixture->settingsBytes(),
             QByteArray("[options]\r\nfont=Courier New,10,clRed,0,0,0,0\r\ndeffont=0\r\n"));
}

void AppearanceCommandsTest::dialogCancelChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("font") << "font";
    QTest::newRow("contents colour") << "contents colour";
    QTest::newRow("text colour") << "text colour";
}

void AppearanceCommandsTest::dialogCancelChangesNothing() {
    QFETCH(QString, command);
    const auto fixture = startedWith({});
    DialogDriver driver;
    driver.answer<QDialog>([](QDialog* open) {
        if (auto* colors = qobject_cast<QColorDialog*>(open))
            colors->setCurrentColor(Qt::red);
        press(open, QDialogButtonBox::Cancel);
    });
    (fixture->commands->*commandNamed(command))();
    QCOMPARE(driver.answered(), 1);
    QVERIFY(fixture->defaultFontAction->isChecked());
    QVERIFY(fixture->defaultColorsAction->isChecked());
    QCOMPARE(fontLook(*fixture->textView), kCourier);
    QCOMPARE(contentsColorOf(*fixture), kSky);
    QCOMPARE(splitterColorOf(*fixture), kSky);
    QCOMPARE(fixture->textView->backgroundColor(), kLight);
    QCOMPARE(fixture->settingsBytes(), QByteArray("<no file>"));
}

void AppearanceCommandsTest::defaultFont_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QByteArray>("written");
    const QByteArray serif("font=Liberation Serif,14,clNavy,1,0,0,0\r\n");
    QTest::newRow("marked on a fresh install: nothing")
        << QByteArray() << kCourier << QByteArray("<no file>");
    QTest::newRow("marked, another font shown: nothing")
        << "[options]\r\n" + serif << "Liberation Serif, 19 px, #000080, bold"
        << "[options]\r\n" + serif;
    QTest::newRow("after a font change") << "[options]\r\ndeffont=0\r\n" + serif << kCourier
                                         << QByteArray("[options]\r\ndeffont=1\r\n"
                                                       "font=Courier New,10,clBlack,0,0,0,0\r\n");
}

void AppearanceCommandsTest::defaultFont() {
    QFETCH(QByteArray, file);
    QFETCH(QString, look);
    QFETCH(QByteArray, written);
    const auto fixture = startedWith(file);
    fixture->commands->useDefaultFont();
    QVERIFY(fixture->defaultFontAction->isChecked());
    QCOMPARE(fontLook(*fixture->textView), look);
    QCOMPARE(fixture->settingsBytes(), written);
}

void AppearanceCommandsTest::colorCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QColor>("opensOn");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QColor>("contents");
    QTest::addColumn<QColor>("splitter");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QByteArray>("written");

    const QColor bluish(0x12, 0x34, 0x56);
    QTest::newRow("contents: the splitter follows")
        << "contents colour" << QByteArray() << kSky << bluish << bluish << bluish << kLight
        << QByteArray("[options]\r\ndefcol=0\r\ncontents=$00563412\r\n");
    QTest::newRow("text: the splitter stays")
        << "text colour" << QByteArray("[options]\r\ncontents=clWhite\r\n") << kLight
        << QColor(Qt::red) << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::red)
        << QByteArray("[options]\r\ncontents=clWhite\r\ndefcol=0\r\ntext=clRed\r\n");
    QTest::newRow("OK on the colour shown writes it again")
        << "contents colour" << QByteArray() << kSky << kSky << kSky << kSky << kLight
        << QByteArray("[options]\r\ndefcol=0\r\ncontents=$00FFA54A\r\n");
    QTest::newRow("hand-edited file")
        << "text colour" << QByteArray("; mine\n[Options]\n DefCol = 1\ntext=clYellow\n[x]\ny=1\n")
        << QColor(Qt::yellow) << QColor(Qt::white) << kSky << kSky << QColor(Qt::white)
        << QByteArray("; mine\r\n[Options]\r\nDefCol=0\r\ntext=clWhite\r\n[x]\r\ny=1\r\n");
}

void AppearanceCommandsTest::colorCommands() {
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    QFETCH(QColor, opensOn);
    QFETCH(QColor, chosen);
    QFETCH(QColor, contents);
    QFETCH(QColor, splitter);
    QFETCH(QColor, text);
    QFETCH(QByteArray, written);

    const auto fixture = startedWith(file);
    DialogDriver driver;
    QColor shown;
    answerColorDialog(driver, chosen, &shown);
    (fixture->commands->*commandNamed(command))();
    QCOMPARE(shown, opensOn);
    QVERIFY(!fixture->defaultColorsAction->isChecked());
    QCOMPARE(contentsColorOf(*fixture), contents);
    QCOMPARE(splitterColorOf(*fixture), splitter);
    QCOMPARE(fixture->textView->backgroundColor(), text);
    QCOMPARE(fixture->settingsBytes(), written);
}

void AppearanceCommandsTest::defaultColors_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("marked on a fresh install: nothing")
        << QByteArray() << kLight << QByteArray("<no file>");
    QTest::newRow("marked, other colours shown: nothing")
        << QByteArray("[options]\r\ntext=clRed\r\n") << QColor(Qt::red)
        << QByteArray("[options]\r\ntext=clRed\r\n");
    QTest::newRow("after a text colour")
        << QByteArray("[options]\r\ndefcol=0\r\ntext=clRed\r\n") << kLight
        << QByteArray("[options]\r\ndefcol=1\r\ntext=$00FFE6CC\r\ncontents=$00FFA54A\r\n");
}

// The next start shows the same mark and colours.
void AppearanceCommandsTest::defaultColors() {
    QFETCH(QByteArray, file);
    QFETCH(QColor, text);
    QFETCH(QByteArray, written);
    const auto fixture = startedWith(file);
    fixture->commands->useDefaultColors();
    QCOMPARE(fixture->settingsBytes(), written);

    const auto restarted = startedWith(file.isNull() ? QByteArray() : written);
    for (const AppearanceFixture* shown : {fixture.get(), restarted.get()}) {
        QVERIFY(shown->defaultColorsAction->isChecked());
        QCOMPARE(contentsColorOf(*shown), kSky);
        QCOMPARE(splitterColorOf(*shown), kSky);
        QCOMPARE(shown->textView->backgroundColor(), text);
    }
}

// Start-up reads a read-only file as usual; the first write fails and the command stops there.
void AppearanceCommandsTest::readOnlySettingsFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("fontMark");
    QTest::addColumn<bool>("colorsMark");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QColor>("contents");
    QTest::addColumn<QColor>("text");

    const QByteArray marked("[options]\r\ndeffont=1\r\ndefcol=1\r\n");
    QTest::newRow("font: mark cleared, font kept")
        << "font" << marked << false << true << kCourier << kSky << kLight;
    QTest::newRow("default font: mark set, font kept")
        << "default font"
        << QByteArray("[options]\r\ndeffont=0\r\nfont=Liberation Serif,14,clNavy,1,0,0,0\r\n")
        << true << true << "Liberation Serif, 19 px, #000080, bold" << kSky << kLight;
    QTest::newRow("contents colour: mark cleared, colours kept")
        << "contents colour" << marked << true << false << kCourier << kSky << kLight;
    QTest::newRow("text colour: mark cleared, colours kept")
        << "text colour" << marked << true << false << kCourier << kSky << kLight;
    QTest::newRow("default colours: mark set, colours kept")
        << "default colours"
        << QByteArray("[options]\r\ndefcol=0\r\ncontents=clWhite\r\ntext=clYellow\r\n") << true
        << true << kCourier << QColor(Qt::white) << QColor(Qt::yellow);
}

void AppearanceCommandsTest::readOnlySettingsFile() {
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    QFETCH(bool, fontMark);
    QFETCH(bool, colorsMark);
    QFETCH(QString, look);
    QFETCH(QColor, contents);
    QFETCH(QColor, text);

    const AppearanceFixture fixture(file, SettingsFile::ReadOnly);
    DialogDriver driver;
    if (command == QStringLiteral("font"))
        answerFontDialogWithOk(driver);
    else if (command.endsWith(QStringLiteral(" colour")))
        answerColorDialog(driver, Qt::red);

    QCOMPARE(errorOf([&] { (fixture.commands->*commandNamed(command))(); }),
             QStringLiteral("Unable to write to %1").arg(fixture.settingsPath()));
    QCOMPARE(fixture.defaultFontAction->isChecked(), fontMark);
    QCOMPARE(fixture.defaultColorsAction->isChecked(), colorsMark);
    QCOMPARE(fontLook(*fixture.textView), look);
    QCOMPARE(contentsColorOf(fixture), contents);
    QCOMPARE(splitterColorOf(fixture), contents);
    QCOMPARE(fixture.textView->backgroundColor(), text);
    QCOMPARE(shownAppearance(fixture), appearanceOf(*fixture.preferences));
    QCOMPARE(fixture.settingsBytes(), file);
}

void AppearanceCommandsTest::everyPathGoesThroughThePreferences_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("changes");
    QTest::newRow("font dialog") << "fontEntry" << QByteArray() << 1 << 2;
    QTest::newRow("default font")
        << "defaultFontAction"
        << QByteArray("[options]\r\ndeffont=0\r\nfont=Liberation Serif,14,clNavy,1,0,0,0\r\n") << 0
        << 2;
    QTest::newRow("contents colour dialog") << "contentsColorEntry" << QByteArray() << 1 << 3;
    QTest::newRow("text colour dialog") << "textColorEntry" << QByteArray() << 1 << 2;
    QTest::newRow("default colours")
        << "defaultColorsAction"
        << QByteArray("[options]\r\ndefcol=0\r\ncontents=clWhite\r\ntext=clRed\r\n") << 0 << 4;
}

// The window's entry changes the preferences, which signal each change; the window then shows
// what they hold, and the file holds it too.
void AppearanceCommandsTest::everyPathGoesThroughThePreferences() {
    QFETCH(QString, entry);
    QFETCH(QByteArray, file);
    QFETCH(int, dialogs);
    QFETCH(int, changes);
    const auto fixture = startedWith(file);
    DialogDriver driver;
    driver.answer<QDialog>([](QDialog* open) {
        if (auto* colors = qobject_cast<QColorDialog*>(open))
            colors->setCurrentColor(Qt::red);
        else
            open->findChild<QComboBox*>(QStringLiteral("faceBox"))
                ->setEditText(QStringLiteral("Liberation Serif"));
        press(open, QDialogButtonBox::Ok);
    });
    const QStringList before = shownAppearance(*fixture);
    int signalled = 0;
    const auto count = [&signalled] { ++signalled; };
    const QObject counter;
    const Preferences& preferences = *fixture->preferences;
    connect(&preferences, &Preferences::fontChanged, &counter, count);
    connect(&preferences, &Preferences::contentsColorChanged, &counter, count);
    connect(&preferences, &Preferences::splitterColorChanged, &counter, count);
    connect(&preferences, &Preferences::textBackgroundChanged, &counter, count);
    connect(&preferences, &Preferences::defaultFontInUseChanged, &counter, count);
    connect(&preferences, &Preferences::defaultColorsInUseChanged, &counter, count);

    fixture->window->findChild<QAction*>(entry)->trigger();
    QCOMPARE(driver.answered(), dialogs);
    QCOMPARE(signalled, changes);
    QVERIFY(shownAppearance(*fixture) != before);
    QCOMPARE(shownAppearance(*fixture), appearanceOf(preferences));
    QCOMPARE(storedAppearance(*fixture), appearanceOf(preferences));
}

void AppearanceCommandsTest::marksShowTheFlagsAfterEveryTrigger_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<SettingsFile>("access");
    QTest::addColumn<bool>("failedWrite");
    for (const char* entry : {"defaultFontAction", "defaultColorsAction"}) {
        const QByteArray key = entry == QByteArray("defaultFontAction") ? "deffont" : "defcol";
        const QByteArray notInUse = "[options]\r\n" + key + "=0\r\n";
        QTest::addRow("%s: in use, nothing to do", entry)
            << entry << QByteArray() << SettingsFile::Writable << false;
        QTest::addRow("%s: taken into use", entry)
            << entry << notInUse << SettingsFile::Writable << false;
        QTest::addRow("%s: taken into use, the flag's write fails", entry)
            << entry << notInUse << SettingsFile::ReadOnly << true;
    }
}

// The mark that the trigger flips by itself is the flag's again, whether the command changed the
// flag or not, and when its write failed.
void AppearanceCommandsTest::marksShowTheFlagsAfterEveryTrigger() {
    QFETCH(QString, entry);
    QFETCH(QByteArray, file);
    QFETCH(SettingsFile, access);
    QFETCH(bool, failedWrite);
    const AppearanceFixture fixture(file, access);
    auto* mark = fixture.window->findChild<QAction*>(entry);
    const MessageBoxRecorder recorder;
    for (int trigger = 0; trigger < 2; ++trigger) {
        mark->trigger();
        QVERIFY(mark->isChecked());
        QCOMPARE(shownAppearance(fixture), appearanceOf(*fixture.preferences));
    }
    QCOMPARE(recorder.texts(),
             failedWrite ? QStringList{"Unable to write to " + fixture.settingsPath() + "."}
                         : QStringList());
}

// Values set on the preferences themselves reach the window and the file.
void AppearanceCommandsTest::controlsFollowThePreferences() {
    const AppearanceFixture fixture;
    Preferences& preferences = *fixture.preferences;
    preferences.setDefaultFontInUse(false);
    preferences.setFont({.family = QStringLiteral("Liberation Serif"),
                         .pixelHeight = 19,
                         .color = 128,
                         .italic = true});
    preferences.setDefaultColorsInUse(false);
    preferences.setContentsColor(16777215);
    preferences.setTextBackground(65535);
    const QStringList expected{"default font=0",   "default colours=0",
                               "contents=#ffffff", "splitter=#ffffff",
                               "text=#ffff00",     "font=Liberation Serif, 19 px, #800000, italic"};
    QCOMPARE(shownAppearance(fixture), expected);
    QCOMPARE(storedAppearance(fixture), expected);
}

// The panes take the hidden toolbar's place; nothing is written.
void AppearanceCommandsTest::toolbarToggles() {
    const AppearanceFixture fixture;
    fixture.commands->toggleToolbar();
    QVERIFY(!fixture.showToolbarAction->isChecked());
    QVERIFY(fixture.toolbar->isHidden());
    QTRY_COMPARE(fixture.splitter->y(), 0);
    fixture.commands->toggleToolbar();
    QVERIFY(fixture.showToolbarAction->isChecked());
    QVERIFY(!fixture.toolbar->isHidden());
    QTRY_COMPARE(fixture.splitter->y(), 37);
    QCOMPARE(fixture.settingsBytes(), QByteArray("<no file>"));
}

void AppearanceCommandsTest::caretToggles() {
    const AppearanceFixture fixture;
    QVERIFY(fixture.textView->isCaretHidden());
    fixture.commands->toggleCaret();
    QVERIFY(!fixture.hideCaretAction->isChecked());
    QVERIFY(!fixture.textView->isCaretHidden());
    fixture.commands->toggleCaret();
    QVERIFY(fixture.hideCaretAction->isChecked());
    QVERIFY(fixture.textView->isCaretHidden());
    QCOMPARE(fixture.settingsBytes(), QByteArray("<no file>"));
}

QTEST_MAIN(AppearanceCommandsTest)
#include "tst_appearancecommands.moc"
