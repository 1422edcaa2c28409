#pragma once

#include <QColor>
#include <cstdint>

// Colours are kept as 32-bit values with red in the low byte (0x00BBGGRR), the layout of every
// colour constant of the reader.
inline QColor colorFromRef(std::uint32_t ref) {
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

inline std::uint32_t refFromColor(const QColor& color) {
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 |
           std::uint32_t(color.blue()) << 16;
}
