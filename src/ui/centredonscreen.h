#pragma once

#include <QScreen>
#include <QWidget>

// Sizes a window to its contents and places it in the middle of the screen it shows on: its
// parent's, if it has one. Placed before it is shown, a window keeps its place instead of going
// over its parent.
inline void centreOnScreen(QWidget& window) {
    window.adjustSize();
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->screen() : window.screen();
    window.move(screen->availableGeometry().center() - window.rect().center());
}
