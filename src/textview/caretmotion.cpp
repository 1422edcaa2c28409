/*
 * Works out where the caret goes for each move, and which word a column touches, reading the store
 * and changing nothing. movedCaret picks a helper by the kind of move and, for Left and Right, by
 * the selection mode. Apart from vertical moves and block edges, the helpers clamp the column
 * first but use the line as given, so the caret's line must exist in the text.
 */
#include "caretmotion.h"

#include "textmodel/linestore.h"
#include "textmodel/textindex.h"

#include <algorithm>

namespace {

bool isWordCharacter(char c) {
    // Without the cast, codes above 127 would be negative where char is signed, and would count as
    // blanks.
    return static_cast<unsigned char>(c) > 32;
}

TextPosition left(const LineStore& store, TextPosition p) {
    // A caret past the line's end steps from that end: column 30 on a line of 10 characters goes
    // to 9.
    const int column = store.clamped(p).column;
    if (column > 0)
        return {p.line, column - 1};
    if (p.line > 0)
        return {p.line - 1, store.lineLength(p.line - 1)};
    return {p.line, 0};
}

TextPosition right(const LineStore& store, TextPosition p) {
    const int column = store.clamped(p).column;
    if (column < store.lineLength(p.line))
        return {p.line, column + 1};
    if (p.line < store.lastLine())
        return {p.line + 1, 0};
    // At the end of the text the caret stays, its column brought back to the line's end.
    return {p.line, column};
}

// Back over blanks, then back over the word before them; at a line's start, from the previous
// line's end.
TextPosition wordLeft(const LineStore& store, TextPosition p) {
    int column = store.clamped(p).column;
    if (column == 0 && p.line > 0) {
        --p.line;
        column = store.lineLength(p.line);
    }
    const std::string_view line = store.line(p.line);
    while (column > 0 && !isWordCharacter(line[column - 1]))
        --column;
    // In "ab  cd" from column 4, the first loop stops at 2 and this one at 0.
    while (column > 0 && isWordCharacter(line[column - 1]))
        --column;
    return {p.line, column};
}

// Over the rest of the word, then over the blanks after it; at a line's end, to the first word of
// the next line.
TextPosition wordRight(const LineStore& store, TextPosition p) {
    int column = store.clamped(p).column;
    if (column == store.lineLength(p.line) && p.line < store.lastLine()) {
        ++p.line;
        column = 0;
    } else {
        const std::string_view line = store.line(p.line);
        while (column < columnCount(line) && isWordCharacter(line[column]))
            ++column;
    }
    // After a step to the next line this skips only its leading blanks, so a word at column 0
    // stops the caret there. Within a line, column 1 of "ab  cd" first moves to 2, where the word
    // ends, and then to 4.
    const std::string_view line = store.line(p.line);
    while (column < columnCount(line) && !isWordCharacter(line[column]))
        ++column;
    return {p.line, column};
}

TextPosition alongBlockEdge(TextPosition p, int columns) {
    // Only the left side is bounded, as a block's corner may lie beyond the text.
    return {p.line, std::max(0, p.column + columns)};
}

TextPosition vertical(const LineStore& store, TextPosition p, int lines) {
    return {std::clamp(p.line + lines, 0, store.lastLine()), p.column};
}

} // namespace

TextPosition movedCaret(const LineStore& store, TextPosition caret, CaretMove move, int pageLines,
                        SelectionMode mode) {
    if (store.lineCount() == 0)
        return {};
    const bool block = mode == SelectionMode::Block;
    switch (move) {
    case CaretMove::Left:
        return block ? alongBlockEdge(caret, -1) : left(store, caret);
    case CaretMove::Right:
        return block ? alongBlockEdge(caret, 1) : right(store, caret);
    case CaretMove::Up:
        return vertical(store, caret, -1);
    case CaretMove::Down:
        return vertical(store, caret, 1);
    case CaretMove::PageUp:
        return vertical(store, caret, -pageLines);
    case CaretMove::PageDown:
        return vertical(store, caret, pageLines);
    case CaretMove::LineStart:
        return {caret.line, 0};
    case CaretMove::LineEnd:
        return {caret.line, store.lineLength(caret.line)};
    case CaretMove::TextStart:
        return {};
    case CaretMove::TextEnd:
        return {store.lastLine(), store.lineLength(store.lastLine())};
    case CaretMove::WordLeft:
        return wordLeft(store, caret);
    case CaretMove::WordRight:
        return wordRight(store, caret);
    }
    return caret;
}

WordSpan wordAt(const LineStore& store, TextPosition position) {
    if (store.lineCount() == 0)
        return {};
    const std::string_view line = store.line(position.line);
    const int length = columnCount(line);
    int start = store.clamped(position).column;
    // A column just after a word still touches it.
    const bool touchesWord = (start < length && isWordCharacter(line[start])) ||
                             (start > 0 && isWordCharacter(line[start - 1]));
    if (!touchesWord)
        return {start, start};
    // The end sets out from the original column, before the start moves left: in "ab cd", column 2
    // gives [0, 2).
    int end = start;
    while (start > 0 && isWordCharacter(line[start - 1]))
        --start;
    while (end < length && isWordCharacter(line[end]))
        ++end;
    return {start, end};
}
