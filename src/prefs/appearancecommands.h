#pragma once

#include "prefs/colorchooser.h"

#include <QObject>
#include <cstdint>

class Preferences;
class QAction;
class QWidget;
class TextView;

// The controls the appearance commands work on; the main window builds them all.
struct AppearanceControls {
    TextView* textView = nullptr;
    QWidget* toolbar = nullptr;
    // The check-marked OPTIONS entries that are not stored. Only these commands change their
    // marks.
    QAction* showToolbarAction = nullptr;
    QAction* hideCaretAction = nullptr;
    // The main window: the dialogs' parent.
    QWidget* window = nullptr;
};

// How the reader looks: the font, the colours and their two default flags, which the commands
// change in the preferences alone (they are shown and stored from there), and the toolbar and the
// caret, which are not stored.
//
// Each command stops at the first failure and raises it; what it did before stays done.
class AppearanceCommands : public QObject {
    Q_OBJECT
public:
    AppearanceCommands(Preferences& preferences, const AppearanceControls& controls);

    void chooseFont();
    void useDefaultFont();
    void chooseContentsColor();
    void chooseTextColor();
    void useDefaultColors();
    void toggleToolbar();
    void toggleCaret();

private:
    void chooseColor(std::uint32_t current, void (Preferences::*set)(std::uint32_t));

    Preferences& m_preferences;
    AppearanceControls m_controls;
    ColorChooser m_colorChooser;
};
