#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// The text of an INI file as people write it by hand: "[section]" header lines and "key=value"
// lines, in the ANSI code page. Section and key names match without regard to letter case, and
// blanks around a name, around "=" and around a value do not count. Lines starting with ";" are
// comments; lines of no kind the reader knows are kept and otherwise ignored.
//
// Setting a value changes one line (or adds the section and the key); every other line stays as it
// is, byte for byte, and every line ends in CR LF when the text is written out. A UTF-8 byte-order
// mark at the start is skipped and written back.
class IniDocument {
public:
    static IniDocument parse(QByteArrayView bytes);

    // The value of the first line holding the key in a section of that name, up to its first NUL.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Replaces the value of the key's first line, or adds the key at the end of the first section
    // of that name, or adds the section at the end of the text. A value never spans lines: line
    // breaks in it become blanks.
    void setValue(QStringView section, QStringView key, QStringView value);

    QByteArray toBytes() const;

private:
    struct Entry {
        qsizetype line;
        QStringView key;
    };
    // The first key line of that name in a section of that name.
    std::optional<Entry> find(QStringView section, QStringView key) const;
    // Where a new key of the section goes: after the section's last line that is not blank.
    std::optional<qsizetype> insertionPoint(QStringView section) const;

    QStringList m_lines;
    bool m_byteOrderMark = false;
};
