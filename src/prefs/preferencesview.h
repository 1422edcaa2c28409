#pragma once

class PaneSplitter;
class Preferences;
class QAction;
class QTreeView;
class TextView;

// The controls that show the preferences; the main window builds them all.
struct PreferencesControls {
    TextView* textView = nullptr;
    QTreeView* chapterTree = nullptr;
    PaneSplitter* splitter = nullptr;
    // "D&efault font" and "Def&ault colors".
    QAction* defaultFontMark = nullptr;
    QAction* defaultColorsMark = nullptr;
};

// Shows the preferences on the controls at once and every change as it is signalled: the text
// view's font, text colour and background, the contents tree's and the splitter's colours, and the
// two default flags as check marks. A check mark is the flag's alone: the mark that a trigger
// flips by itself is put back to the flag, whatever the entry's command does and whenever it runs.
void showPreferences(const Preferences& preferences, const PreferencesControls& controls);
