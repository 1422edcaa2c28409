#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The integer conversion used for every number the reader reads from a file: leading blanks, an
// optional sign, then decimal digits, or hexadecimal digits after "$", "x" or "0x" (either case).
// Anything else, a trailing blank or an empty text included, is not an integer.
std::optional<std::int32_t> parseInteger(QStringView text);

// As parseInteger, but a text that is not an integer raises "'%s' is not a valid integer value".
std::int32_t toInteger(const QString& text);
