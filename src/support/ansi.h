#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

// The ANSI code page of the reader's files and books: Windows-1252. The five byte values that code
// page leaves undefined map to the C1 control characters of the same number, so every byte
// decodes to exactly one character and back.
namespace ansi {

QChar toUnicode(unsigned char byte);
QString decode(std::string_view bytes);

// The byte of a character; nothing for a character the code page lacks.
std::optional<unsigned char> fromUnicode(QChar character);

// The code page's bytes for a text. A character the code page lacks becomes "?", as the
// platform's own conversion to ANSI does; a pair of surrogates counts as one such character.
QByteArray encode(QStringView text);

} // namespace ansi
