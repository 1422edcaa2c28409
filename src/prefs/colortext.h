#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// Colours in the settings file: 0x00BBGGRR values, the screen's system colours (0x80000000 plus
// the colour's number) and "no colour".
constexpr std::uint32_t kSystemColorBase = 0x80000000;
constexpr std::uint32_t kNoColor = 0x1FFFFFFF;

struct ColorName {
    const char* name;
    std::uint32_t value;
};

// The 42 colour names in lookup order: sixteen plain colours, the 25 system colours, "clNone".
std::span<const ColorName> colorNames();
constexpr std::size_t kPlainColorCount = 16;

// The first name with that value, else "$" and eight upper-case hexadecimal digits.
QString colorText(std::uint32_t color);

// A name of the table (letter case ignored), else an integer; nothing when the text is neither.
std::optional<std::uint32_t> parseColorText(QStringView text);
