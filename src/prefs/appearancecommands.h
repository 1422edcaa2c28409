#pragma once

#include "prefs/colorchooser.h"
#include "prefs/fonttext.h"
#include "prefs/settingsstore.h"
#include "ui/popupopening.h"

#include <QObject>
#include <QPoint>

class PaneSplitter;
class QAction;
class QMenu;
class QTreeWidget;
class QWidget;
class TextView;
struct ReaderState;

// The controls the appearance commands work on; the main window builds them all.
struct AppearanceControls {
    TextView* textView = nullptr;
    QTreeWidget* chapterTree = nullptr;
    PaneSplitter* splitter = nullptr;
    // The toolbar and its Colors button, under which the colours menu opens.
    QWidget* toolbar = nullptr;
    QWidget* colorsButton = nullptr;
    // "&Contents" and "&Text".
    QMenu* colorsMenu = nullptr;
    // The check-marked OPTIONS entries. Only these commands change their marks.
    QAction* defaultFontAction = nullptr;
    QAction* defaultColorsAction = nullptr;
    QAction* showToolbarAction = nullptr;
    QAction* hideCaretAction = nullptr;
    // The main window: the dialogs' parent, and the frame the colours menu's place is measured
    // from.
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
    AppearanceCommands(const ReaderState& state, const AppearanceControls& controls);

    // At start-up, once the program directory is known: the marks of "Def&ault colors" and
    // "D&efault font", the contents tree's colour, the text's background, the splitter (as the
    // tree), then the text font.
    void applyStoredPreferences();

    void chooseFont();
    void useDefaultFont();
    void showColorsMenu(PopupRequest request = PopupRequest::ByMouse);
    void chooseContentsColor();
    void chooseTextColor();
    void useDefaultColors();
    void toggleToolbar();
    void toggleCaret();

    // Where the colours menu opens: the Colors button's left edge in the toolbar and twice the
    // toolbar's height (kept while it is hidden), from the window frame's top left corner.
    QPoint colorsMenuPoint() const;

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

    const ReaderState& m_state;
    AppearanceControls m_controls;
    ColorChooser m_colorChooser;
};
