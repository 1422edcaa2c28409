#pragma once

#include <QPoint>

class QMenu;

// How a popup menu was asked for. One opened by a mouse click opens with no entry active, the
// mouse pointing at what it wants; one opened by a key, by a timer or by an accessibility action
// opens with its first entry active, as a menu opened by its access key does, so that a screen
// reader says where the user stands.
enum class PopupRequest { ByMouse, WithoutMouse };

// Opens the menu at a point of the screen. Asked for without the mouse, its first entry that can
// be chosen is active; a menu without one (an empty menu) opens as it is.
void openPopup(QMenu& menu, const QPoint& at, PopupRequest request);
