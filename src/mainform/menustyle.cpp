/*
 * Builds one style sheet for menu bar and menus by turning four colour numbers into CSS colour
 * names and putting them into a template.
 */
#include "menustyle.h"

#include "support/colorref.h"

namespace {

constexpr std::uint32_t kMenu = 10768896;
constexpr std::uint32_t kMenuText = 16769476;
constexpr std::uint32_t kHighlight = 16753994;
constexpr std::uint32_t kHighlightText = 0;

QString css(std::uint32_t ref) {
    return colorFromRef(ref).name();
}

} // namespace

QString menuStyleSheet() {
    // The four-string arg() fills every place with the same number at once: %1 is the background
    // of both bar and menus, and %3 serves the highlight and also the menu border.
    return QStringLiteral("QMenuBar { background: %1; color: %2; }"
                          "QMenuBar::item { background: transparent; padding: 3px 8px; }"
                          "QMenuBar::item:selected, QMenuBar::item:pressed { background: %3; "
                          "color: %4; }"
                          "QMenu { background: %1; color: %2; border: 1px solid %3; }"
                          "QMenu::item { padding: 4px 24px 4px 28px; }"
                          "QMenu::item:selected { background: %3; color: %4; }"
                          "QMenu::separator { height: 1px; background: %2; margin: 3px 6px; }"
                          "QMenu::icon { padding-left: 4px; }")
        .arg(css(kMenu), css(kMenuText), css(kHighlight), css(kHighlightText));
}
