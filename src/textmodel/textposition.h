#pragma once

#include <compare>

// A place in the text: a zero-based line index and a zero-based character column within it.
struct TextPosition {
    int line = 0;
    int column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

enum class SelectionMode { Stream, Block };

// The one selection of the view: from the anchor to the caret. A stream runs through the text from
// the earlier position to the later one; a block holds the same display columns of every line from
// the anchor's line to the caret's.
struct TextSelection {
    SelectionMode mode = SelectionMode::Stream;
    TextPosition anchor;
    TextPosition caret;
    bool isEmpty() const { return anchor == caret; }
    bool operator==(const TextSelection&) const = default;
};

// The characters of the last match of a search, painted in their own colours until the next caret
// move, selection change or text change.
struct FoundMark {
    int line = 0;
    int startColumn = 0;
    int endColumn = 0;
    auto operator<=>(const FoundMark&) const = default;
};
