#include "appearancecommands.h"

#include "prefs/fontdialog.h"
#include "prefs/screen.h"
#include "session/preferences.h"
#include "textview/textview.h"
#include "ui/colorref.h"
#include "ui/errorreport.h"

#include <QAction>

AppearanceCommands::AppearanceCommands(Preferences& preferences, const AppearanceControls& controls)
    : QObject(controls.window)
    , m_preferences(preferences)
    , m_controls(controls) {}

// The dialog opens on the text's font. As it shows, the stored font goes into the dialog's font
// (not into its fields): so OK without a colour choice takes the stored font's colour.
void AppearanceCommands::chooseFont() {
    FontDialog dialog(m_controls.window);
    dialog.setTextFont(m_preferences.font());
    connect(&dialog, &FontDialog::opening, &dialog, [this, &dialog] {
        runHandler([&] { m_preferences.readStoredFont(dialog.textFont()); });
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_preferences.setDefaultFontInUse(false);
    m_preferences.setFont(dialog.textFont());
}

void AppearanceCommands::useDefaultFont() {
    if (m_preferences.defaultFontInUse())
        return;
    m_preferences.setDefaultFontInUse(true);
    m_preferences.setFont(m_preferences.builtInFont());
}

void AppearanceCommands::chooseContentsColor() {
    chooseColor(m_preferences.contentsColor(), &Preferences::setContentsColor);
}

void AppearanceCommands::chooseTextColor() {
    chooseColor(m_preferences.textBackground(), &Preferences::setTextBackground);
}

// The dialog opens on the colour as the screen shows it.
void AppearanceCommands::chooseColor(std::uint32_t current,
                                     void (Preferences::*set)(std::uint32_t)) {
    const auto chosen = m_colorChooser.choose(screenColor(current), m_controls.window);
    if (!chosen)
        return;
    m_preferences.setDefaultColorsInUse(false);
    (m_preferences.*set)(refFromColor(*chosen));
}

void AppearanceCommands::useDefaultColors() {
    if (m_preferences.defaultColorsInUse())
        return;
    m_preferences.setDefaultColorsInUse(true);
    m_preferences.setContentsColor(kBuiltInContentsColor);
    m_preferences.setTextBackground(kBuiltInTextBackground);
}

void AppearanceCommands::toggleToolbar() {
    QAction* mark = m_controls.showToolbarAction;
    mark->setChecked(!mark->isChecked());
    m_controls.toolbar->setHidden(!m_controls.toolbar->isHidden());
}

void AppearanceCommands::toggleCaret() {
    const bool hide = !m_controls.hideCaretAction->isChecked();
    m_controls.hideCaretAction->setChecked(hide);
    m_controls.textView->setCaretHidden(hide);
}
