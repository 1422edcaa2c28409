#pragma once

#include "prefs/appearancecommands.h"
#include "support/raisederror.h"
#include "support/readerpaths.h"

#include <QTemporaryDir>
#include <QWidget>

class PaneSplitter;
class QAction;
class QFrame;
class QMenu;
class QToolButton;
class TextView;

// The controls of the main window that the appearance commands work on, built as the window
// builds them (design colours and font, checked marks, the Colors button at x = 268 in a toolbar
// 37 pixels high), in a shown window at (100, 50), with a program directory of its own.
struct AppearanceFixture {
    AppearanceFixture();

    QString settingsPath() const;
    void writeSettings(const QByteArray& bytes) const;
    // The settings file's bytes, or "<no file>".
    QByteArray settingsBytes() const;
    void makeSettingsReadOnly() const;

    QTemporaryDir directory;
    ReaderPaths paths;
    QWidget window;
    QFrame* toolbar;
    QToolButton* colorsButton;
    QWidget* chapterTree;
    PaneSplitter* splitter;
    TextView* textView;
    QMenu* optionsMenu;
    QAction* defaultFontAction;
    QAction* defaultColorsAction;
    QAction* showToolbarAction;
    QAction* hideCaretAction;
    QMenu* colorsMenu;
    AppearanceCommands* commands;
};

// How the text view's font looks: "Courier New, 13 px, #000000", then the styles set.
QString fontLook(const TextView& view);
QColor contentsColorOf(const AppearanceFixture& fixture);
QColor splitterColorOf(const AppearanceFixture& fixture);
