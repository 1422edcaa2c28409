/*
 * Resolves stored colour values into colours to paint with, and supplies the pixel density used to
 * convert font sizes. Plain values are converted directly, while system colours go by their number
 * through a table of palette roles. Both functions ask the running Qt application at each call and
 * keep nothing, so a changed palette shows at the next call but does not repaint what was coloured
 * before.
 */
#include "screen.h"

#include "prefs/colortext.h"
#include "ui/colorref.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <array>
#include <cmath>

namespace {

// The group matters as well as the role: greyed text uses the same Text role as window text, but
// from the Disabled group.
struct PaletteColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colours in their numbered order, from clScrollBar to clInfoBk.
constexpr std::array<PaletteColor, 25> kSystemColors = {{
    {QPalette::Active, QPalette::Button},          // clScrollBar
    {QPalette::Active, QPalette::Dark},            // clBackground (the desktop)
    {QPalette::Active, QPalette::Highlight},       // clActiveCaption
    {QPalette::Active, QPalette::Mid},             // clInactiveCaption
    {QPalette::Active, QPalette::Window},          // clMenu
    {QPalette::Active, QPalette::Base},            // clWindow
    {QPalette::Active, QPalette::Shadow},          // clWindowFrame
    {QPalette::Active, QPalette::WindowText},      // clMenuText
    {QPalette::Active, QPalette::Text},            // clWindowText
    {QPalette::Active, QPalette::HighlightedText}, // clCaptionText
    {QPalette::Active, QPalette::Window},          // clActiveBorder
    {QPalette::Active, QPalette::Window},          // clInactiveBorder
    {QPalette::Active, QPalette::Dark},            // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},       // clHighlight
    {QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {QPalette::Active, QPalette::Button},          // clBtnFace
    {QPalette::Active, QPalette::Dark},            // clBtnShadow
    {QPalette::Disabled, QPalette::Text},          // clGrayText
    {QPalette::Active, QPalette::ButtonText},      // clBtnText
    {QPalette::Disabled, QPalette::WindowText},    // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},           // clBtnHighlight
    {QPalette::Active, QPalette::Shadow},          // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight},        // cl3DLight
    {QPalette::Active, QPalette::ToolTipText},     // clInfoText
    {QPalette::Active, QPalette::ToolTipBase},     // clInfoBk
}};

// Used when there is no primary screen or its density rounds to zero or less.
constexpr int kDefaultPixelsPerInch = 96;

} // namespace

QColor screenColor(std::uint32_t color) {
    // The top bit alone marks a system colour. kNoColor, 0x1FFFFFFF, has it clear and is therefore
    // converted like a plain value.
    if (!(color & kSystemColorBase))
        return colorFromRef(color);
    // The top bit is set here, so the subtraction cannot wrap: 0x80000005 gives 5, the Base colour
    // of clWindow.
    const std::uint32_t number = color - kSystemColorBase;
    // The table ends at number 24; a higher number, which a settings file can hold, gives black
    // instead of a read past the end.
    if (number >= kSystemColors.size())
        return Qt::black;
    const PaletteColor& entry = kSystemColors[number];
    return QGuiApplication::palette().color(entry.group, entry.role);
}

int screenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int pixelsPerInch = screen ? int(std::lround(screen->logicalDotsPerInchY())) : 0;
    // The result is always positive, which matters because pointsFromPixels() divides by it.
    return pixelsPerInch > 0 ? pixelsPerInch : kDefaultPixelsPerInch;
}
