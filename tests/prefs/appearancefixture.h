#pragma once

#include "mainwindow/mainwindow.h"
#include "prefs/appearancecommands.h"
#include "session/preferences.h"
#include "support/programdirectory.h"
#include "support/raisederror.h"

#include <memory>

class PaneSplitter;
class QAction;
class QMenu;
class QTreeView;
class TextView;

enum class SettingsFile { Writable, ReadOnly };

// The reader as it starts, on a program directory of its own with no books and the settings file
// given (none when the bytes are null), shown and active. Holds the window's controls and objects
// that the appearance tests work with.
class AppearanceFixture {
public:
    explicit AppearanceFixture(const QByteArray& settings = QByteArray(),
                               SettingsFile access = SettingsFile::Writable);
    ~AppearanceFixture();

    QString settingsPath() const;
    void writeSettings(const QByteArray& bytes) const;
    // The settings file's bytes, or "<no file>".
    QByteArray settingsBytes() const;

    ProgramDirectory program;
    // What the message boxes said while the reader started.
    QStringList startupMessages;
    std::unique_ptr<MainWindow> window;
    QWidget* toolbar = nullptr;
    QTreeView* chapterTree = nullptr;
    PaneSplitter* splitter = nullptr;
    TextView* textView = nullptr;
    QAction* defaultFontAction = nullptr;
    QAction* defaultColorsAction = nullptr;
    QAction* showToolbarAction = nullptr;
    QAction* hideCaretAction = nullptr;
    QMenu* colorsMenu = nullptr;
    Preferences* preferences = nullptr;
    AppearanceCommands* commands = nullptr;
};

// How the text view's font looks: "Courier New, 13 px, #000000", then the styles set.
QString fontLook(const TextView& view);
// How a font of the preferences looks on the screen, in the same words.
QString fontLook(const TextFont& font);
QColor contentsColorOf(const AppearanceFixture& fixture);
QColor splitterColorOf(const AppearanceFixture& fixture);

// The appearance as "name=value" texts: the two default flags, the colours of the contents tree,
// the splitter and the text, and the font's look. As the window shows it (the marks and the
// controls), as the preferences hold it, and as the next start would read it from the file.
QStringList shownAppearance(const AppearanceFixture& fixture);
QStringList appearanceOf(const Preferences& preferences);
QStringList storedAppearance(const AppearanceFixture& fixture);
