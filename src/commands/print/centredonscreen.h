#pragma once

#include <QScreen>
#include <QWidget>

// Places a window in the middle of its screen; a window placed so keeps its place when shown.
inline void centreOnScreen(QWidget& window) {
    window.adjustSize();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}
