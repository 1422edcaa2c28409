#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window opens its popups, from its outer frame on the screen.

// The books popup: a quarter of the way into the window from its top left corner,
// x = Left + Width div 4 and y = Top + Height div 4.
inline QPoint booksPopupPoint(const QRect& frame) {
    return {frame.left() + frame.width() / 4, frame.top() + frame.height() / 4};
}

// The popup of a toolbar button (the delete list, the colours menu): at the button's left edge in
// the toolbar and twice the toolbar's height below the corner, also while the toolbar is hidden.
inline QPoint pointUnderToolbarButton(QPoint frameCorner, int buttonLeft, int toolbarHeight) {
    return frameCorner + QPoint(buttonLeft, 2 * toolbarHeight);
}

// The delete list chosen from the text view's popup: half the text view's width and height from
// the corner.
inline QPoint pointOverText(QPoint frameCorner, QSize textViewSize) {
    return frameCorner + QPoint(textViewSize.width() / 2, textViewSize.height() / 2);
}
