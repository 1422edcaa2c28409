/*
 * Cross-casts the widget to its click state; a null source counts as WithoutMouse.
 */
#include "mouseclickaware.h"

#include <QWidget>

PopupRequest popupRequestFrom(const QWidget* source) {
    const auto* state = dynamic_cast<const MouseClickState*>(source);
    return state && state->answersMouseClick() ? PopupRequest::ByMouse : PopupRequest::WithoutMouse;
}
