#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A font as the settings file keeps it. The height is in pixels, as the screen shows it; the file
// gives sizes in points, converted at the screen's pixels per inch.
struct TextFont {
    QString family;
    int pixelHeight = 13;
    std::uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const TextFont&) const = default;
};

// The tallest font the reader shows; larger sizes in a hand-edited file are cut down to it.
constexpr int kMaxPixelHeight = 4096;

// s points are s * p / 72 pixels, rounded to the nearest integer, at p pixels per inch. A negative
// size counts as its magnitude, and heights stay between 1 and kMaxPixelHeight.
int pixelsFromPoints(int points, int pixelsPerInch);
int pointsFromPixels(int pixels, int pixelsPerInch);

// Seven fields joined by ",": face name, size in points, colour text, then "1" or "0" for bold,
// italic, underline and strikeout. A face name holding "," is written as it is.
QString fontText(const TextFont& font, int pixelsPerInch);

// Applies a font text to the font, field by field: the face name unless empty, the size (10 points
// when not an integer or 0), the colour, then the styles, cleared first and set for each style
// field that is not 0. A text that does not have exactly seven fields (a final "," starts no
// further field) changes nothing. When the colour or a style field is not valid, the fields before
// it stay applied and the offending field's text is returned.
std::optional<QString> applyFontText(QStringView text, TextFont& font, int pixelsPerInch);
