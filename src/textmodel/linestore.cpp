/*
 * Answers questions about lines by pairing the text's bytes with the offsets scanned from them.
 * The two are replaced together, since the offsets mean nothing for other bytes.
 */
#include "linestore.h"

#include "support/ansi.h"

#include <algorithm>

void LineStore::load(TextBuffer text) {
    // Scanned before the move takes the bytes out of text. The table holds offsets, not pointers,
    // so it fits m_text afterwards.
    m_lines = LineTable::scan(text.view());
    m_text = std::move(text);
    m_lineCount = textIndex(m_lines.count());
}

void LineStore::clear() {
    m_lines = {};
    m_text = {};
    m_lineCount = 0;
}

std::string_view LineStore::line(int i) const {
    return m_lines.line(m_text.view(), byteIndex(i));
}

int LineStore::lineLength(int i) const {
    return columnCount(line(i));
}

QString LineStore::lineText(int i) const {
    return ansi::decode(line(i));
}

int LineStore::lineAt(std::size_t offset) const {
    return textIndex(m_lines.lineAt(offset));
}

TextPosition LineStore::clamped(TextPosition position) const {
    if (m_lineCount == 0)
        return {};
    const int line = std::clamp(position.line, 0, lastLine());
    // The column may equal the line's length, the place after its last character: column 9 on a
    // line of 3 becomes 3.
    return {line, std::clamp(position.column, 0, lineLength(line))};
}
