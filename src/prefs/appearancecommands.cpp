/*
 * Carries out the commands that change fonts, colours, toolbar and caret, keeping the controls and
 * the settings file in step. The controls themselves hold the current look: fonts and colours are
 * read back from the text view and the tree, not from a copy here. A font or colour change first
 * sets and stores its "default" mark, then shows the value, then stores it, so a failure leaves
 * the earlier steps in place. applyStoredPreferences goes the other way, from file to controls,
 * and writes nothing.
 */
#include "appearancecommands.h"

#include "prefs/fontdialog.h"
#include "prefs/screen.h"
#include "support/readerstate.h"
#include "textview/textview.h"
#include "ui/colorref.h"
#include "ui/errorreport.h"
#include "ui/panesplitter.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTreeWidget>

namespace {

// These names are the keys in the settings file; after renaming one, values stored under the old
// name are no longer read.
const QString kDefaultColorsKey = QStringLiteral("defcol");
const QString kDefaultFontKey = QStringLiteral("deffont");
const QString kContentsKey = QStringLiteral("contents");
const QString kTextKey = QStringLiteral("text");
const QString kFontKey = QStringLiteral("font");

// The built-in colours: sky blue beside very light blue.
constexpr std::uint32_t kDefaultContentsColor = 16753994;
constexpr std::uint32_t kDefaultTextColor = 16770764;

// The built-in font: Courier New, 10 points, black, no style.
TextFont builtInFont() {
    // The size is converted to pixels for the present screen because showFont sets a pixel size. A
    // point is 1/72 inch, so at 96 pixels per inch 10 points come to about 13 pixels.
    return {.family = QStringLiteral("Courier New"),
            .pixelHeight = pixelsFromPoints(10, screenPixelsPerInch())};
}

} // namespace

// The window becomes the parent and so deletes this object. The state is held by reference and
// must outlive it, while the struct of control pointers is copied.
AppearanceCommands::AppearanceCommands(const ReaderState& state, const AppearanceControls& controls)
    : QObject(controls.window)
    , m_state(state)
    , m_controls(controls) {}

SettingsStore AppearanceCommands::settings() const {
    // Built anew for each use, so paths filled into the state after construction are picked up.
    return SettingsStore(m_state.paths.settingsFile, screenPixelsPerInch(),
                         m_state.paths.missingDirectory);
}

// A "Default ..." mark is stored the moment it changes, before the value it stands for.
SettingsStore AppearanceCommands::setDefaultMark(QAction* mark, const QString& key, bool on) {
    mark->setChecked(on);
    const SettingsStore store = settings();
    store.writeBool(key, on);
    return store;
}

void AppearanceCommands::applyStoredPreferences() {
    const SettingsStore store = settings();
    m_controls.defaultColorsAction->setChecked(store.readBool(kDefaultColorsKey, true));
    m_controls.defaultFontAction->setChecked(store.readBool(kDefaultFontKey, true));
    setTreeColor(screenColor(store.readColor(kContentsKey, kDefaultContentsColor)));
    setTextBackground(screenColor(store.readColor(kTextKey, kDefaultTextColor)));
    // Takes the colour back from the tree, which was set above, so the two match.
    m_controls.splitter->setColor(contentsColor());

    // A font text that fails part way shows the fields read before the failure.
    TextFont font = shownFont();
    // The guard calls showFont on every way out, also when readFont throws. It holds font by
    // reference and so sees the fields read by then; the others keep what the text showed before.
    // font must stay declared ahead of the guard, to be still alive when it runs.
    const auto show = qScopeGuard([&] { showFont(font); });
    store.readFont(kFontKey, font);
}

// The dialog opens on the text's font. As it shows, the stored font goes into the dialog's font
// (not into its fields): so OK without a colour choice takes the stored font's colour.
void AppearanceCommands::chooseFont() {
    FontDialog dialog(m_controls.window);
    dialog.setTextFont(shownFont());
    connect(&dialog, &FontDialog::opening, &dialog, [this, &dialog] {
        runHandler([&] { settings().readFont(kFontKey, dialog.textFont()); });
    });
    // Cancelling leaves the mark, the text and the file as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;

    const SettingsStore store =
        setDefaultMark(m_controls.defaultFontAction, kDefaultFontKey, false);
    showFont(dialog.textFont());
    store.writeFont(kFontKey, dialog.textFont());
}

void AppearanceCommands::useDefaultFont() {
    if (m_controls.defaultFontAction->isChecked())
        return;
    const SettingsStore store = setDefaultMark(m_controls.defaultFontAction, kDefaultFontKey, true);
    showFont(builtInFont());
    // Stores the font as read back from the text view, not the built-in record itself.
    store.writeFont(kFontKey, shownFont());
}

QPoint AppearanceCommands::colorsMenuPoint() const {
    const QRect frame = m_controls.window->frameGeometry();
    // Measured within the toolbar, not on the screen, so the toolbar must be an ancestor of the
    // button. With the button at 268, a toolbar 37 high and the frame at (100, 50), the menu opens
    // at (368, 124).
    const int buttonLeft = m_controls.colorsButton->mapTo(m_controls.toolbar, QPoint()).x();
    return {frame.left() + buttonLeft, frame.top() + 2 * m_controls.toolbar->height()};
}

void AppearanceCommands::showColorsMenu(PopupRequest request) {
    openPopup(*m_controls.colorsMenu, colorsMenuPoint(), request);
}

void AppearanceCommands::chooseContentsColor() {
    chooseColor(contentsColor(), kContentsKey, &AppearanceCommands::setContentsColor);
}

void AppearanceCommands::chooseTextColor() {
    chooseColor(m_controls.textView->backgroundColor(), kTextKey,
                &AppearanceCommands::setTextBackground);
}

// Shared by both panes: show is the setter that puts the colour on screen, key the place where it
// is stored. An empty result from the chooser ends the command with nothing changed.
void AppearanceCommands::chooseColor(const QColor& current, QStringView key,
                                     void (AppearanceCommands::*show)(const QColor&)) {
    const auto chosen = m_colorChooser.choose(current, m_controls.window);
    if (!chosen)
        return;
    // One mark covers both colours, so choosing either clears it, though the other pane may still
    // have its default.
    const SettingsStore store =
        setDefaultMark(m_controls.defaultColorsAction, kDefaultColorsKey, false);
    (this->*show)(*chosen);
    store.writeColor(key, refFromColor(*chosen));
}

void AppearanceCommands::useDefaultColors() {
    if (m_controls.defaultColorsAction->isChecked())
        return;
    const SettingsStore store =
        setDefaultMark(m_controls.defaultColorsAction, kDefaultColorsKey, true);
    // The contents colour is shown and stored before the text's is touched; if its write fails,
    // the text background keeps its old colour.
    setContentsColor(colorFromRef(kDefaultContentsColor));
    store.writeColor(kContentsKey, kDefaultContentsColor);
    setTextBackground(colorFromRef(kDefaultTextColor));
    store.writeColor(kTextKey, kDefaultTextColor);
}

void AppearanceCommands::toggleToolbar() {
    QAction* mark = m_controls.showToolbarAction;
    mark->setChecked(!mark->isChecked());
    // Flips the toolbar's own state, not the mark's, so the two agree only if they started out in
    // agreement. isHidden tells whether the toolbar itself was hidden, whatever the state of its
    // window.
    m_controls.toolbar->setHidden(!m_controls.toolbar->isHidden());
}

void AppearanceCommands::toggleCaret() {
    // Here the caret follows the mark: on means hidden.
    const bool hide = !m_controls.hideCaretAction->isChecked();
    m_controls.hideCaretAction->setChecked(hide);
    m_controls.textView->setCaretHidden(hide);
}

TextFont AppearanceCommands::shownFont() const {
    const QFont font = m_controls.textView->textFont();
    return {.family = font.family(),
            .pixelHeight = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(),
            .color = refFromColor(m_controls.textView->textColor()),
            .bold = font.weight() > QFont::Normal,
            .italic = font.italic(),
            .underline = font.underline(),
            .strikeOut = font.strikeOut()};
}

// The text takes the size, colour, face and styles; the rest of its font stays.
void AppearanceCommands::showFont(const TextFont& font) {
    QFont shown = m_controls.textView->textFont();
    shown.setPixelSize(font.pixelHeight);
    shown.setFamily(font.family);
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    shown.setUnderline(font.underline);
    shown.setStrikeOut(font.strikeOut);
    m_controls.textView->setTextFont(shown);
    m_controls.textView->setTextColor(screenColor(font.color));
}

QColor AppearanceCommands::contentsColor() const {
    return m_controls.chapterTree->palette().color(QPalette::Base);
}

void AppearanceCommands::setTreeColor(const QColor& color) {
    // Starts from the tree's present palette, so that only the background changes and the text and
    // selection colours stay.
    QPalette colors = m_controls.chapterTree->palette();
    colors.setColor(QPalette::Base, color);
    m_controls.chapterTree->setPalette(colors);
}

// The splitter always shares the contents tree's colour.
void AppearanceCommands::setContentsColor(const QColor& color) {
    setTreeColor(color);
    m_controls.splitter->setColor(color);
}

void AppearanceCommands::setTextBackground(const QColor& color) {
    m_controls.textView->setBackgroundColor(color);
}
