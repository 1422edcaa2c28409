#pragma once

#include "prefs/fonttext.h"
#include "prefs/settingsstore.h"

#include <QObject>
#include <cstdint>

// The built-in colours: sky blue for the contents pane beside very light blue for the text.
constexpr std::uint32_t kBuiltInContentsColor = 16753994;
constexpr std::uint32_t kBuiltInTextBackground = 16770764;

// How the reader looks: the text font, the colours of the contents pane, of the bar between the
// panes and of the text's background, and the two flags that say whether the built-in font and
// the built-in colours are in use. Colours are the settings file's values (see colortext.h), which
// the screen shows as screenColor() says. The widgets and check marks that show these values
// follow the change signals and keep no values of their own.
//
// Each setter changes its value, signals the change, then writes its key to the settings file on
// its own, even when the value stays the same. A write that fails raises "Unable to write to %s":
// the value stays changed, as it is then on the screen, and the file as it was.
class Preferences : public QObject {
    Q_OBJECT
public:
    // Before the stored values are applied, the values are the built-in ones, with both flags set.
    explicit Preferences(SettingsStore store, QObject* parent = nullptr);

    const TextFont& font() const { return m_font; }
    std::uint32_t contentsColor() const { return m_contentsColor; }
    // The bar between the panes takes the contents colour whenever that is set.
    std::uint32_t splitterColor() const { return m_splitterColor; }
    std::uint32_t textBackground() const { return m_textBackground; }
    bool defaultFontInUse() const { return m_defaultFontInUse; }
    bool defaultColorsInUse() const { return m_defaultColorsInUse; }

    // Courier New, 10 points at the store's pixels per inch, black, no style.
    TextFont builtInFont() const;

    // At start-up, in this order: the default colours flag, the default font flag, the contents
    // colour, the text background, the splitter (as the contents), then the font. Nothing is
    // written. A value that is not valid raises the conversion error after the values before it
    // were applied; of a font text that fails part way, the fields before the failure apply.
    void applyStoredPreferences();
    // Applies the stored font text to a font of the caller's (see SettingsStore::readFont).
    void readStoredFont(TextFont& font) const;

    void setFont(const TextFont& font);
    void setContentsColor(std::uint32_t color);
    void setTextBackground(std::uint32_t color);
    void setDefaultFontInUse(bool inUse);
    void setDefaultColorsInUse(bool inUse);

Q_SIGNALS:
    void fontChanged(const TextFont& font);
    void contentsColorChanged(std::uint32_t color);
    void splitterColorChanged(std::uint32_t color);
    void textBackgroundChanged(std::uint32_t color);
    void defaultFontInUseChanged(bool inUse);
    void defaultColorsInUseChanged(bool inUse);

private:
    template <typename Value, typename Signal>
    void change(Value& current, const Value& value, Signal changed);

    SettingsStore m_store;
    TextFont m_font;
    std::uint32_t m_contentsColor = kBuiltInContentsColor;
    std::uint32_t m_splitterColor = kBuiltInContentsColor;
    std::uint32_t m_textBackground = kBuiltInTextBackground;
    bool m_defaultFontInUse = true;
    bool m_defaultColorsInUse = true;
};
