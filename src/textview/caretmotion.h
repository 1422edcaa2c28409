#pragma once

#include "textmodel/textposition.h"

class LineStore;

enum class CaretMove {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    LineStart,
    LineEnd,
    TextStart,
    TextEnd,
    WordLeft,
    WordRight,
};

// Where a caret move leads in a text. Moves up and down keep the column, which may then lie past
// the end of a shorter line; moves along a line start from the column clamped to the line.
// Pages are `pageLines` long. A word is a run of characters with codes above 32. The caret of a
// block is a corner of a rectangle on the screen, so Left and Right move it by one column within
// its line, past the line's end too.
TextPosition movedCaret(const LineStore& store, TextPosition caret, CaretMove move, int pageLines,
                        SelectionMode mode);

// The word that touches the column, as the columns [start, end) of its line; empty when the
// column touches no word.
struct WordSpan {
    int start = 0;
    int end = 0;
};
WordSpan wordAt(const LineStore& store, TextPosition position);
