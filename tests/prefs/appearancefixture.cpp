#include "appearancefixture.h"

#include "app/startup.h"
#include "prefs/screen.h"
#include "support/messageboxrecorder.h"
#include "support/testfiles.h"
#include "textview/textview.h"
#include "ui/colorref.h"
#include "ui/panesplitter.h"

#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeView>

AppearanceFixture::AppearanceFixture(const QByteArray& settings, SettingsFile access) {
    program.writeFile(QStringLiteral("files.txt"), {});
    if (!settings.isNull())
        writeSettings(settings);
    if (access == SettingsFile::ReadOnly)
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadUser));
    {
        const MessageBoxRecorder recorder;
        window = startReader(program.path());
        startupMessages = recorder.texts();
    }

    const auto child = [this]<typename T>(T*& control, const char* name) {
        control = window->findChild<T*>(QLatin1String(name));
        QVERIFY2(control, name);
    };
    child(toolbar, "toolbar");
    child(chapterTree, "chapterTree");
    child(splitter, "splitter");
    child(textView, "textView");
    child(defaultFontAction, "defaultFontAction");
    child(defaultColorsAction, "defaultColorsAction");
    child(showToolbarAction, "showToolbarAction");
    child(hideCaretAction, "hideCaretAction");
    child(colorsMenu, "colorsMenu");
    preferences = window->findChild<Preferences*>();
    QVERIFY(preferences);
    commands = window->findChild<AppearanceCommands*>();
    QVERIFY(commands);

    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The books popup that follows the first activation would take the mouse and the keys.
    window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"))->stop();
}

AppearanceFixture::~AppearanceFixture() = default;

QString AppearanceFixture::settingsPath() const {
    return program.path() + QStringLiteral("/brindlow.ini");
}

void AppearanceFixture::writeSettings(const QByteArray& bytes) const {
    writeTestFile(settingsPath(), bytes);
}

QByteArray AppearanceFixture::settingsBytes() const {
    return testFileBytes(settingsPath()).value_or("<no file>");
}

namespace {

QStringList appearanceTexts(bool defaultFont, bool defaultColors, const QColor& contents,
                            const QColor& splitter, const QColor& text, const QString& font) {
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {"default font=" + flag(defaultFont),
            "default colours=" + flag(defaultColors),
            "contents=" + contents.name(),
            "splitter=" + splitter.name(),
            "text=" + text.name(),
            "font=" + font};
}

} // namespace

QString fontLook(const TextView& view) {
    const QFont font = view.textFont();
    return fontLook(TextFont{.family = font.family(),
                             .pixelHeight = QFontInfo(font).pixelSize(),
                             .color = refFromColor(view.textColor()),
                             .bold = font.bold(),
                             .italic = font.italic(),
                             .underline = font.underline(),
                             .strikeOut = font.strikeOut()});
}

QString fontLook(const TextFont& font) {
    QStringList parts{font.family, QStringLiteral("%1 px").arg(font.pixelHeight),
                      screenColor(font.color).name()};
    if (font.bold)
        parts.append(QStringLiteral("bold"));
    if (font.italic)
        parts.append(QStringLiteral("italic"));
    if (font.underline)
        parts.append(QStringLiteral("underline"));
    if (font.strikeOut)
        parts.append(QStringLiteral("strikeout"));
    return parts.join(QStringLiteral(", "));
}

QColor contentsColorOf(const AppearanceFixture& fixture) {
    return fixture.chapterTree->palette().color(QPalette::Base);
}

QColor splitterColorOf(const AppearanceFixture& fixture) {
    return fixture.splitter->palette().color(QPalette::Window);
}

QStringList shownAppearance(const AppearanceFixture& fixture) {
    return appearanceTexts(fixture.defaultFontAction->isChecked(),
                           fixture.defaultColorsAction->isChecked(), contentsColorOf(fixture),
                           splitterColorOf(fixture), fixture.textView->backgroundColor(),
                           fontLook(*fixture.textView));
}

QStringList appearanceOf(const Preferences& preferences) {
    return appearanceTexts(preferences.defaultFontInUse(), preferences.defaultColorsInUse(),
                           screenColor(preferences.contentsColor()),
                           screenColor(preferences.splitterColor()),
                           screenColor(preferences.textBackground()), fontLook(preferences.font()));
}

QStringList storedAppearance(const AppearanceFixture& fixture) {
    Preferences stored(SettingsStore(fixture.settingsPath(), screenPixelsPerInch()));
    stored.applyStoredPreferences();
    return appearanceOf(stored);
}
