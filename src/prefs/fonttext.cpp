#include "fonttext.h"

#include "prefs/colortext.h"
#include "support/integer.h"

#include <QList>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFieldCount = 7;
constexpr int kPointsPerInch = 72;
// The design size, which a size that is not an integer, or 0, stands for.
constexpr int kDesignPointSize = 10;

// a * b / c rounded to the nearest integer, halves away from zero, for non-negative a, b and c > 0.
std::int64_t scaledRounded(std::int64_t a, std::int64_t b, std::int64_t c) {
    return (a * b + c / 2) / c;
}

QChar flag(bool set) {
    return set ? u'1' : u'0';
}

// The fields of a font text; a "," at the very end starts no further field.
QList<QStringView> fieldsOf(QStringView text) {
    if (text.endsWith(u','))
        text.chop(1);
    return text.split(u',');
}

} // namespace

int pixelsFromPoints(int points, int pixelsPerInch) {
    const std::int64_t pixels =
        scaledRounded(std::abs(std::int64_t(points)), pixelsPerInch, kPointsPerInch);
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, kMaxPixelHeight));
}

int pointsFromPixels(int pixels, int pixelsPerInch) {
    return static_cast<int>(scaledRounded(pixels, kPointsPerInch, pixelsPerInch));
}

QString fontText(const TextFont& font, int pixelsPerInch) {
    return QStringList{
        font.family,           QString::number(pointsFromPixels(font.pixelHeight, pixelsPerInch)),
        colorText(font.color), flag(font.bold),
        flag(font.italic),     flag(font.underline),
        flag(font.strikeOut)}
        .join(u',');
}

std::optional<QString> applyFontText(QStringView text, TextFont& font, int pixelsPerInch) {
    const QList<QStringView> fields = fieldsOf(text);
    if (fields.size() != kFieldCount)
        return std::nullopt;

    if (!fields[0].isEmpty())
        font.family = fields[0].toString();
    const int points = parseInteger(fields[1]).value_or(0);
    font.pixelHeight = pixelsFromPoints(points == 0 ? kDesignPointSize : points, pixelsPerInch);
    const auto color = parseColorText(fields[2]);
    if (!color)
        return fields[2].toString();
    font.color = *color;

    bool* const styles[] = {&font.bold, &font.italic, &font.underline, &font.strikeOut};
    for (bool* style : styles)
        *style = false;
    for (int i = 0; i < 4; ++i) {
        const auto value = parseInteger(fields[3 + i]);
        if (!value)
            return fields[3 + i].toString();
        *styles[i] = *value != 0;
    }
    return std::nullopt;
}
