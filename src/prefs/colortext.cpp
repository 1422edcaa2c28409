/*
 * Turns colour values into settings text and back through one table, searched from the top in both
 * directions. Writing falls back to hexadecimal and reading to an integer, so a colour without a
 * name can still be written. System colours stay plain numbers from kSystemColorBase up; how they
 * look on the screen plays no part here.
 */
#include "colortext.h"

#include "support/integer.h"

#include <array>

namespace {

// The sixteen plain colours must stay first, since the font dialog fills its list from the first
// kPlainColorCount entries. Red is the lowest byte: clRed is 0x0000FF and clBlue is 0xFF0000.
constexpr std::array<ColorName, 42> kColorNames = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", kSystemColorBase + 0},
    {"clBackground", kSystemColorBase + 1},
    {"clActiveCaption", kSystemColorBase + 2},
    {"clInactiveCaption", kSystemColorBase + 3},
    {"clMenu", kSystemColorBase + 4},
    {"clWindow", kSystemColorBase + 5},
    {"clWindowFrame", kSystemColorBase + 6},
    {"clMenuText", kSystemColorBase + 7},
    {"clWindowText", kSystemColorBase + 8},
    {"clCaptionText", kSystemColorBase + 9},
    {"clActiveBorder", kSystemColorBase + 10},
    {"clInactiveBorder", kSystemColorBase + 11},
    {"clAppWorkSpace", kSystemColorBase + 12},
    {"clHighlight", kSystemColorBase + 13},
    {"clHighlightText", kSystemColorBase + 14},
    {"clBtnFace", kSystemColorBase + 15},
    {"clBtnShadow", kSystemColorBase + 16},
    {"clGrayText", kSystemColorBase + 17},
    {"clBtnText", kSystemColorBase + 18},
    {"clInactiveCaptionText", kSystemColorBase + 19},
    {"clBtnHighlight", kSystemColorBase + 20},
    {"cl3DDkShadow", kSystemColorBase + 21},
    {"cl3DLight", kSystemColorBase + 22},
    {"clInfoText", kSystemColorBase + 23},
    {"clInfoBk", kSystemColorBase + 24},
    {"clNone", kNoColor},
}};

} // namespace

std::span<const ColorName> colorNames() {
    return kColorNames;
}

QString colorText(std::uint32_t color) {
    for (const ColorName& entry : kColorNames) {
        if (entry.value == color)
            return QLatin1String(entry.name);
    }
    // Zeros pad the number to eight digits: 0x00AB12CD, which has no name, gives "$00AB12CD".
    return u'$' + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<std::uint32_t> parseColorText(QStringView text) {
    for (const ColorName& entry : kColorNames) {
        if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    // The cast keeps the low 32 bits, so -1 would become 0xFFFFFFFF.
    if (const auto value = parseInteger(text))
        return static_cast<std::uint32_t>(*value);
    return std::nullopt;
}
