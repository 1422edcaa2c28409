/*
 * Recolours a menu through a copy of its own palette, so the roles not set here keep their
 * colours.
 */
#include "menustyle.h"

#include "ui/colorref.h"

#include <QWidget>

namespace {

// Decimal values with red in the low byte: 10768896 is 0xA45200, so red 0, green 82, blue 164.
constexpr std::uint32_t kMenu = 10768896;
constexpr std::uint32_t kMenuText = 16769476;
constexpr std::uint32_t kHighlight = 16753994;
constexpr std::uint32_t kHighlightText = 0;

} // namespace

void applyMenuColors(QWidget* menu) {
    QPalette colors = menu->palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        colors.setColor(role, colorFromRef(kMenu));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        colors.setColor(role, colorFromRef(kMenuText));
    colors.setColor(QPalette::Highlight, colorFromRef(kHighlight));
    colors.setColor(QPalette::HighlightedText, colorFromRef(kHighlightText));
    menu->setPalette(colors);
    menu->setAutoFillBackground(true);
}
