#pragma once

#include <QPoint>
#include <QRect>

// Where the books popup opens: a quarter of the way into the window from its top left corner,
// x = Left + Width div 4 and y = Top + Height div 4 of the window's outer frame on the screen.
inline QPoint booksPopupPoint(const QRect& frame) {
    return {frame.left() + frame.width() / 4, frame.top() + frame.height() / 4};
}
