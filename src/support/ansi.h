#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

// The ANSI code page of the reader's files and books: Windows-1252. The five byte values that code
// page leaves undefined map to the C1 control characters of the same number, so every byte
// decodes to exactly one character and back.
namespace ansi {

QChar toUnicode(unsigned char byte);
QString decode(std::string_view bytes);

// The reverse of decode: a character outside the code page becomes "?".
QByteArray encode(QStringView text);

} // namespace ansi
