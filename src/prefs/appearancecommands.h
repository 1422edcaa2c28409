#pragma once

#include "prefs/colorchooser.h"
#include "prefs/fonttext.h"
#include "prefs/settingsstore.h"

#include <QObject>

class PaneSplitter;
class QAction;
class QWidget;
class TextView;
struct ReaderPaths;

// The controls the appearance commands work on; the main window builds them all.
struct AppearanceControls {
    TextView* textView = nullptr;
    QWidget* chapterTree = nullptr;
    PaneSplitter* splitter = nullptr;
    QWidget* toolbar = nullptr;
    // The check-marked OPTIONS entries. Only these commands change their marks.
    QAction* defaultFontAction = nullptr;
    QAction* defaultColorsAction = nullptr;
    QAction* showToolbarAction = nullptr;
    QAction* hideCaretAction = nullptr;
    // The main window: the dialogs' parent.
    QWidget* window = nullptr;
};

// How the reader looks: the text font, the colours of the two panes (the splitter shares the
// contents tree's colour), the toolbar and the caret. Font and colours are written to the settings
// file the moment they change, each key on its own, and applied from it at start-up; the toolbar
// and the caret are not stored.
//
// Each command stops at the first failure and raises it; what it did before stays done.
class AppearanceCommands : public QObject {
    Q_OBJECT
public:
    AppearanceCommands(const ReaderPaths& paths, const AppearanceControls& controls);

    // At start-up, once the program directory is known: the marks of "Def&ault colors" and
    // "D&efault font", the contents tree's colour, the text's background, the splitter (as the
    // tree), then the text font.
    void applyStoredPreferences();

    void chooseFont();
    void useDefaultFont();
    void chooseContentsColor();
    void chooseTextColor();
    void useDefaultColors();
    void toggleToolbar();
    void toggleCaret();

private:
    SettingsStore settings() const;
    SettingsStore setDefaultMark(QAction* mark, const QString& key, bool on);
    TextFont shownFont() const;
    void showFont(const TextFont& font);
    QColor contentsColor() const;
    void setTreeColor(const QColor& color);
    void setContentsColor(const QColor& color);
    void chooseColor(const QColor& current, QStringView key,
                     void (AppearanceCommands::*show)(const QColor&));
    void setTextBackground(const QColor& color);

    const ReaderPaths& m_paths;
    AppearanceControls m_controls;
    ColorChooser m_colorChooser;
};
