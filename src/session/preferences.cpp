/*
 * Holds the current font and colours in memory and ties them to a settings store. Each setter
 * passes its value through change, which signals only a real difference, and then writes to the
 * store even if nothing differed. applyStoredPreferences goes the other way, from the store into
 * the fields, with the same signals.
 */
#include "preferences.h"

#include <QScopeGuard>

namespace {

const QString kDefaultColorsKey = QStringLiteral("defcol");
const QString kDefaultFontKey = QStringLiteral("deffont");
const QString kContentsKey = QStringLiteral("contents");
const QString kTextKey = QStringLiteral("text");
const QString kFontKey = QStringLiteral("font");

constexpr int kBuiltInPoints = 10;

} // namespace

// builtInFont reads m_store, so m_store must be declared before m_font in the class.
Preferences::Preferences(SettingsStore store, QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_font(builtInFont()) {}

TextFont Preferences::builtInFont() const {
    return {.family = QStringLiteral("Courier New"),
            .pixelHeight = pixelsFromPoints(kBuiltInPoints, m_store.pixelsPerInch())};
}

// The field is assigned before the signal goes out, so a slot that reads the preference back sees
// the new value.
template <typename Value, typename Signal>
void Preferences::change(Value& current, const Value& value, Signal changed) {
    if (current == value)
        return;
    current = value;
    Q_EMIT(this->*changed)(current);
}

void Preferences::applyStoredPreferences() {
    change(m_defaultColorsInUse, m_store.readBool(kDefaultColorsKey, true),
           &Preferences::defaultColorsInUseChanged);
    change(m_defaultFontInUse, m_store.readBool(kDefaultFontKey, true),
           &Preferences::defaultFontInUseChanged);
    change(m_contentsColor, m_store.readColor(kContentsKey, kBuiltInContentsColor),
           &Preferences::contentsColorChanged);
    change(m_textBackground, m_store.readColor(kTextKey, kBuiltInTextBackground),
           &Preferences::textBackgroundChanged);
    // The splitter has no key of its own: it takes the contents colour here and in
    // setContentsColor.
    change(m_splitterColor, m_contentsColor, &Preferences::splitterColorChanged);

    TextFont font = m_font;
    // Runs when the function ends, even if readFont throws, so whatever reached the copy by then
    // is applied, with at most one fontChanged.
    const auto apply = qScopeGuard([&] { change(m_font, font, &Preferences::fontChanged); });
    m_store.readFont(kFontKey, font);
}

// Fills the caller's font only; m_font stays as it is and nothing is signalled.
void Preferences::readStoredFont(TextFont& font) const {
    m_store.readFont(kFontKey, font);
}

void Preferences::setFont(const TextFont& font) {
    change(m_font, font, &Preferences::fontChanged);
    m_store.writeFont(kFontKey, m_font);
}

void Preferences::setContentsColor(std::uint32_t color) {
    change(m_contentsColor, color, &Preferences::contentsColorChanged);
    change(m_splitterColor, color, &Preferences::splitterColorChanged);
    m_store.writeColor(kContentsKey, color);
}

void Preferences::setTextBackground(std::uint32_t color) {
    change(m_textBackground, color, &Preferences::textBackgroundChanged);
    m_store.writeColor(kTextKey, color);
}

void Preferences::setDefaultFontInUse(bool inUse) {
    change(m_defaultFontInUse, inUse, &Preferences::defaultFontInUseChanged);
    m_store.writeBool(kDefaultFontKey, inUse);
}

void Preferences::setDefaultColorsInUse(bool inUse) {
    change(m_defaultColorsInUse, inUse, &Preferences::defaultColorsInUseChanged);
    m_store.writeBool(kDefaultColorsKey, inUse);
}
