#include "linestore.h"

#include "support/ansi.h"

#include <algorithm>
#include <climits>

void LineStore::load(TextBuffer text) {
    m_lines = LineTable::scan(text.view());
    m_text = std::move(text);
    // Positions are ints; a text with more lines than that shows its first INT_MAX lines.
    m_lineCount = static_cast<int>(std::min<std::size_t>(m_lines.count(), INT_MAX));
}

void LineStore::clear() {
    m_lines = {};
    m_text = {};
    m_lineCount = 0;
}

std::string_view LineStore::line(int i) const {
    return m_lines.line(m_text.view(), static_cast<std::size_t>(i));
}

int LineStore::lineLength(int i) const {
    return static_cast<int>(std::min<std::size_t>(line(i).size(), INT_MAX));
}

QString LineStore::lineText(int i) const {
    return ansi::decode(line(i));
}

int LineStore::lineAt(std::size_t offset) const {
    return static_cast<int>(m_lines.lineAt(offset));
}

TextPosition LineStore::clamped(TextPosition position) const {
    if (m_lineCount == 0)
        return {};
    const int line = std::clamp(position.line, 0, lastLine());
    return {line, std::clamp(position.column, 0, lineLength(line))};
}
