/*
 * Ties each control to its preference: follow() pushes the current value into the control, then
 * repeats the same function at each change signal. Data runs one way, from the preferences to the
 * controls. Colours pass through screenColor() on the way, so system colours are resolved when
 * they are shown.
 */
#include "preferencesview.h"

#include "prefs/screen.h"
#include "session/preferences.h"
#include "textview/textview.h"
#include "ui/panesplitter.h"

#include <QAction>
#include <QTreeView>

namespace {

// Shows a value now and after each of its changes, for as long as the receiver lives.
template <typename Value, typename Show>
void follow(const Preferences& preferences, Value (Preferences::*value)() const,
            void (Preferences::*changed)(Value), QObject* receiver, Show show) {
    // The first call is needed because the signal reports only later changes.
    show((preferences.*value)());
    // With the receiver as context, Qt drops the connection when the control is destroyed, so the
    // pointer held by the function is not used afterwards.
    QObject::connect(&preferences, changed, receiver, show);
}

// The text takes the size, colour, face and styles; the rest of its font stays.
void showFont(TextView* view, const TextFont& font) {
    // Starts from the view's present font, so properties not set below survive.
    QFont shown = view->textFont();
    shown.setPixelSize(font.pixelHeight);
    shown.setFamily(font.family);
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    shown.setUnderline(font.underline);
    shown.setStrikeOut(font.strikeOut);
    view->setTextFont(shown);
    view->setTextColor(screenColor(font.color));
}

void showTreeColor(QTreeView* tree, std::uint32_t color) {
    QPalette colors = tree->palette();
    // Base is the background behind the tree's items; the other palette colours stay.
    colors.setColor(QPalette::Base, screenColor(color));
    tree->setPalette(colors);
}

void showMark(const Preferences& preferences, QAction* mark, bool (Preferences::*flag)() const,
              void (Preferences::*changed)(bool)) {
    mark->setCheckable(true);
    follow(preferences, flag, changed, mark, [mark](bool on) { mark->setChecked(on); });
    // A click on a checked mark unchecks it, and this sets it again while the flag is still true.
    // If a command changes the flag later, follow() updates the mark. The lambda holds a
    // reference, so the preferences must outlive the action.
    QObject::connect(mark, &QAction::triggered, mark,
                     [&preferences, mark, flag] { mark->setChecked((preferences.*flag)()); });
}

} // namespace

// Every pointer in controls must be set, since each control is used at once. The struct itself is
// not kept.
void showPreferences(const Preferences& preferences, const PreferencesControls& controls) {
    TextView* view = controls.textView;
    follow(preferences, &Preferences::font, &Preferences::fontChanged, view,
           [view](const TextFont& font) { showFont(view, font); });
    follow(preferences, &Preferences::textBackground, &Preferences::textBackgroundChanged, view,
           [view](std::uint32_t color) { view->setBackgroundColor(screenColor(color)); });
    QTreeView* tree = controls.chapterTree;
    follow(preferences, &Preferences::contentsColor, &Preferences::contentsColorChanged, tree,
           [tree](std::uint32_t color) { showTreeColor(tree, color); });
    PaneSplitter* splitter = controls.splitter;
    follow(preferences, &Preferences::splitterColor, &Preferences::splitterColorChanged, splitter,
           [splitter](std::uint32_t color) { splitter->setColor(screenColor(color)); });
    showMark(preferences, controls.defaultFontMark, &Preferences::defaultFontInUse,
             &Preferences::defaultFontInUseChanged);
    showMark(preferences, controls.defaultColorsMark, &Preferences::defaultColorsInUse,
             &Preferences::defaultColorsInUseChanged);
}
