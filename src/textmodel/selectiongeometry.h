#pragma once

#include "textmodel/textposition.h"

#include <QByteArray>
#include <optional>

class LineStore;

// The characters of one line that a selection covers: columns [start, end), and whether the line
// break after them is selected too.
struct ColumnSpan {
    int start = 0;
    int end = 0;
    bool throughBreak = false;
};

// What a selection covers in a given text. A stream runs from its earlier end to its later one,
// its columns clamped to the lines; a block covers the same display columns on every line of it,
// so with tabs in the lines its character columns differ from line to line.
class SelectionGeometry {
public:
    SelectionGeometry(const TextSelection& selection, const LineStore& store);

    std::optional<ColumnSpan> spanOn(int line) const;

    // True on a selected line from its first selected column up to the end of the selected part,
    // and on the selection's start and end (for a block, on its corners).
    bool contains(TextPosition position) const;

    // The selected bytes, lines joined by CR LF.
    QByteArray text() const;

private:
    ColumnSpan streamSpan(int line) const;
    ColumnSpan blockSpan(int line) const;

    const LineStore& m_store;
    SelectionMode m_mode;
    TextPosition m_first;
    TextPosition m_last;
    int m_leftColumn = 0;
    int m_rightColumn = 0;
};
