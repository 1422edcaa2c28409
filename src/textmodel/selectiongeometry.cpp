/*
 * Turns a selection's anchor and caret into a span of columns on each selected line. The
 * constructor fixes the first and last line and, for a block, the left and right display columns;
 * spanOn then works out one line in the way of the mode. Copying the text and testing a place in a
 * block both rest on spanOn, while a stream test compares positions directly.
 */
#include "selectiongeometry.h"

#include "textmodel/linestore.h"
#include "textmodel/tablayout.h"

#include <algorithm>

SelectionGeometry::SelectionGeometry(const TextSelection& selection, const LineStore& store)
    : m_store(store)
    , m_mode(selection.mode) {
    // An empty text has nothing to select.
    if (store.lineCount() == 0) {
        // With the last line at -1, spanOn finds no span for any line from 0 up.
        m_last.line = -1;
        return;
    }
    if (m_mode == SelectionMode::Stream) {
        // The caret may stand before the anchor, so the two are put in order first.
        m_first = m_store.clamped(std::min(selection.anchor, selection.caret));
        m_last = m_store.clamped(std::max(selection.anchor, selection.caret));
        return;
    }
    m_first.line = m_store.clamped(std::min(selection.anchor, selection.caret)).line;
    m_last.line = m_store.clamped(std::max(selection.anchor, selection.caret)).line;
    const auto displayColumnOf = [&](TextPosition p) {
        // The line is clamped but the column goes in as given, so a column past the line's end is
        // not cut back here.
        return tablayout::displayColumn(store.line(m_store.clamped(p).line), p.column);
    };
    m_leftColumn = std::min(displayColumnOf(selection.anchor), displayColumnOf(selection.caret));
    m_rightColumn = std::max(displayColumnOf(selection.anchor), displayColumnOf(selection.caret));
}

std::optional<ColumnSpan> SelectionGeometry::spanOn(int line) const {
    if (line < m_first.line || line > m_last.line)
        return std::nullopt;
    return m_mode == SelectionMode::Stream ? streamSpan(line) : blockSpan(line);
}

bool SelectionGeometry::contains(TextPosition position) const {
    const TextPosition p = m_store.clamped(position);
    // Both ends count, so the place just after the last selected character is inside.
    if (m_mode == SelectionMode::Stream)
        return m_first <= p && p <= m_last;
    const std::optional<ColumnSpan> span = spanOn(p.line);
    if (!span)
        return false;
    const bool onEdgeLine = p.line == m_first.line || p.line == m_last.line;
    // Inner lines leave out the span's end, while the first and last line count it: with a span
    // from 4 to 10, column 10 is inside on those two and outside between them.
    return (span->start <= p.column && p.column < span->end) ||
           (onEdgeLine && (p.column == span->start || p.column == span->end));
}

QByteArray SelectionGeometry::text() const {
    QByteArray text;
    for (int line = m_first.line; line <= m_last.line; ++line) {
        if (line > m_first.line)
            text.append("\r\n");
        // The loop stays between the first and last line, where spanOn has a value.
        const ColumnSpan span = *spanOn(line);
        const std::string_view bytes = m_store.line(line);
        text.append(bytes.data() + span.start, span.end - span.start);
    }
    return text;
}

ColumnSpan SelectionGeometry::streamSpan(int line) const {
    const int start = line == m_first.line ? m_first.column : 0;
    if (line == m_last.line)
        return {start, m_last.column, false};
    // Lines before the last run to their end, and the true sets them apart: the selection goes on
    // past their line break.
    return {start, m_store.lineLength(line), true};
}

ColumnSpan SelectionGeometry::blockSpan(int line) const {
    const std::string_view bytes = m_store.line(line);
    // Converted anew for each line, because tabs can put the same display column at different
    // characters.
    const auto at = [&](int column) { return tablayout::characterAt(bytes, column); };
    return {at(m_leftColumn), at(m_rightColumn), false};
}
