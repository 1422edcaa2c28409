#pragma once

#include <QSize>

class QWidget;

// Places a window in the middle of the screen it shows on (its parent's, if it has one), its
// frame included. Placed before it is shown, a window keeps its place instead of going over its
// parent. A window manager frames a window only once it shows it, and frames it anew when it
// leaves the maximized state, so the window is placed again each time its frame changes, until
// it is hidden, maximized or minimized; a window the user moves keeps the place it was given.
void centreOnScreen(QWidget& window);
// The same for a window sized so that its outer size, frame included, is `frameSize`.
void centreOnScreen(QWidget& window, QSize frameSize);
