#pragma once

#include "prefs/fonttext.h"
#include "support/filereplace.h"

#include <QString>
#include <cstdint>
#include <optional>

// The reader's settings file, brindlow.ini (see ReaderPaths for where it lies). The store keeps
// nothing in memory and no file open: every value is read from the file, or written into it, on its
// own, so two running copies of the reader share the file and the last write of a key wins.
// Everything lives in the section "options".
//
// Reading never creates the file. A file that cannot be read (see readWholeFile: also one past
// the side files' size limit, or no regular file) reads as absent. A value that cannot be written,
// also into a file that exists but cannot be read, raises "Unable to write to %s" and leaves the
// file as it was.
class SettingsStore {
public:
    // Font sizes in the file are in points at the screen's pixelsPerInch.
    // A missing directory of the file is made at the first write or refused, as missing says.
    SettingsStore(QString filePath, int pixelsPerInch,
                  MissingDirectory missing = MissingDirectory::Refuse);

    int pixelsPerInch() const { return m_pixelsPerInch; }

    // "1" or "0"; any integer reads as true unless zero, anything else (or no value) as fallback.
    bool readBool(QStringView key, bool fallback) const;
    // A colour name or an integer; anything else raises "'%s' is not a valid integer value".
    std::uint32_t readColor(QStringView key, std::uint32_t fallback) const;
    // Applies a stored font text to font (see applyFontText); a missing or empty value changes
    // nothing. An invalid colour or style field raises the integer error after the fields before
    // it were applied.
    void readFont(QStringView key, TextFont& font) const;

    void writeBool(QStringView key, bool value) const;
    void writeColor(QStringView key, std::uint32_t color) const;
    void writeFont(QStringView key, const TextFont& font) const;

private:
    std::optional<QString> readText(QStringView key) const;
    void writeText(QStringView key, const QString& text) const;

    QString m_filePath;
    int m_pixelsPerInch;
    MissingDirectory m_missingDirectory;
};
