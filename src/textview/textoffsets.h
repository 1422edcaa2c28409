#pragma once

#include "textmodel/textposition.h"

class LineStore;

// Offsets into a text as assistive technology counts them: characters of the decoded text with
// the line breaks as the book has them. The code page gives one character per byte, so an offset
// is a byte offset, and the line starts turn it into a position by binary search.
class TextOffsets {
public:
    explicit TextOffsets(const LineStore& store)
        : m_store(store) {}

    int characterCount() const;
    // The offset of a position; a column past the end of its line counts as the line's end.
    int offsetOf(TextPosition position) const;
    // The position of an offset; an offset inside a line break is the end of that line.
    TextPosition positionOf(int offset) const;

    // The characters [start, end) of a unit of text.
    struct Span {
        int start = 0;
        int end = 0;
    };
    // The line that holds an offset, with its line break.
    Span lineAt(int offset) const;
    // The run of word characters (codes above 32) or of other characters, line breaks included,
    // that holds an offset, within its line.
    Span wordAt(int offset) const;

private:
    const LineStore& m_store;
};
