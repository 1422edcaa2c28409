/*
 * Reads and writes one setting at a time, parsing the whole file afresh on each call. The typed
 * readers get raw text from readText and convert it, while the typed writers build text and pass
 * it to writeText, which changes one key in the parsed document and replaces the file with the
 * result.
 */
#include "settingsstore.h"

#include "prefs/colortext.h"
#include "prefs/inidocument.h"
#include "support/filereplace.h"
#include "support/integer.h"
#include "support/readererror.h"
#include "support/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("options");

ReaderError unableToWrite(const QString& path) {
    return ReaderError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace

SettingsStore::SettingsStore(QString filePath, int pixelsPerInch, MissingDirectory missing)
    : m_filePath(std::move(filePath))
    , m_pixelsPerInch(pixelsPerInch)
    , m_missingDirectory(missing) {}

std::optional<QString> SettingsStore::readText(QStringView key) const {
    const auto bytes = readWholeFile(m_filePath);
    if (!bytes)
        return std::nullopt;
    return IniDocument::parse(*bytes).value(kSection, key);
}

void SettingsStore::writeText(QStringView key, const QString& text) const {
    // A file that exists but cannot be read is not rewritten: its other lines would be lost, and
    // a device or a pipe in its place is no settings file.
    const auto bytes =
        QFileInfo::exists(m_filePath) ? readWholeFile(m_filePath) : std::optional(QByteArray());
    // A file that does not exist yet gives an empty array, not nullopt, so a first write passes
    // this check and starts from an empty document.
    if (!bytes)
        throw unableToWrite(m_filePath);
    IniDocument document = IniDocument::parse(*bytes);
    document.setValue(kSection, key, text);
    if (replaceFileContents(m_filePath, document.toBytes(), LockedDirectory::WriteInPlace,
                            m_missingDirectory) != ReplaceOutcome::Replaced)
        throw unableToWrite(m_filePath);
}

bool SettingsStore::readBool(QStringView key, bool fallback) const {
    const auto text = readText(key);
    if (!text)
        return fallback;
    // "2" reads as true and "0" as false; unlike in readColor, text that is no integer quietly
    // gives the fallback.
    const auto value = parseInteger(*text);
    return value ? *value != 0 : fallback;
}

std::uint32_t SettingsStore::readColor(QStringView key, std::uint32_t fallback) const {
    const auto text = readText(key);
    if (!text)
        return fallback;
    if (const auto color = parseColorText(*text))
        return *color;
    throw ReaderError::notAnInteger(*text);
}

void SettingsStore::readFont(QStringView key, TextFont& font) const {
    if (const auto text = readText(key)) {
        // The font is changed in place, so a caller that catches the error and wants the old font
        // back must keep its own copy.
        if (const auto badField = applyFontText(*text, font, m_pixelsPerInch))
            throw ReaderError::notAnInteger(*badField);
    }
}

void SettingsStore::writeBool(QStringView key, bool value) const {
    writeText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::writeColor(QStringView key, std::uint32_t color) const {
    writeText(key, colorText(color));
}

void SettingsStore::writeFont(QStringView key, const TextFont& font) const {
    // Uses the same pixels per inch as readFont, since a different figure would change the size
    // between writing and reading.
    writeText(key, fontText(font, m_pixelsPerInch));
}
