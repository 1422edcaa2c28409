#include "textoffsets.h"

#include "textmodel/linestore.h"

#include <algorithm>
#include <climits>

namespace {

bool isWordCharacter(char byte) {
    return static_cast<unsigned char>(byte) > 32;
}

} // namespace

int TextOffsets::characterCount() const {
    return static_cast<int>(std::min<std::size_t>(m_store.text().size(), INT_MAX));
}

int TextOffsets::offsetOf(TextPosition position) const {
    if (m_store.lineCount() == 0)
        return 0;
    const TextPosition clamped = m_store.clamped(position);
    const std::size_t offset = m_store.lineStart(clamped.line) + std::size_t(clamped.column);
    return static_cast<int>(std::min<std::size_t>(offset, INT_MAX));
}

TextPosition TextOffsets::positionOf(int offset) const {
    const int count = characterCount();
    if (count == 0)
        return {};
    const int within = std::clamp(offset, 0, count);
    const int line = within < count ? m_store.lineAt(std::size_t(within)) : m_store.lastLine();
    const std::size_t column = std::size_t(within) - m_store.lineStart(line);
    return {line, static_cast<int>(std::min<std::size_t>(column, m_store.lineLength(line)))};
}

TextOffsets::Span TextOffsets::lineAt(int offset) const {
    if (characterCount() == 0)
        return {};
    const int line = positionOf(offset).line;
    const auto start = static_cast<int>(std::min<std::size_t>(m_store.lineStart(line), INT_MAX));
    const auto end = static_cast<int>(std::min<std::size_t>(m_store.lineStart(line + 1), INT_MAX));
    return {start, std::min(end, characterCount())};
}

TextOffsets::Span TextOffsets::wordAt(int offset) const {
    const Span line = lineAt(offset);
    if (line.start == line.end)
        return line;
    const std::string_view text = m_store.text();
    const int at = std::clamp(offset, line.start, line.end - 1);
    const bool word = isWordCharacter(text[std::size_t(at)]);
    Span run{at, at + 1};
    while (run.start > line.start && isWordCharacter(text[std::size_t(run.start - 1)]) == word)
        --run.start;
    while (run.end < line.end && isWordCharacter(text[std::size_t(run.end)]) == word)
        ++run.end;
    return run;
}
