#pragma once

#include "support/textbuffer.h"
#include "textview/textview.h"

#include <QByteArrayView>
#include <QTestEventList>
#include <initializer_list>
#include <memory>

// Shows positions in failed comparisons.
char* toString(const TextPosition& position);

TextBuffer bufferOf(QByteArrayView bytes);

// A text of `count` lines "line 0", "line 1", ..., each ended by CR LF.
QByteArray linesNumberedFromZero(int count);

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
    int times = 1;
};
QTestEventList keyClicks(std::initializer_list<KeyPress> presses);

// The height at which exactly `wholeLines` whole lines of the view's font fit.
int heightForWholeLines(const TextView& view, int wholeLines);

// A shown view holding the text, sized so that exactly `wholeLines` whole lines fit.
std::unique_ptr<TextView> shownView(QByteArrayView text, int wholeLines = 10);

// The viewport point just right of the left edge of a display column of a visible line, so the
// nearest character boundary is that column's.
QPoint pointAt(const TextView& view, int line, int displayColumn);
