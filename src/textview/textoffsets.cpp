/*
 * Translates between offsets and positions through the store's line starts, and finds the line or
 * run around an offset. lineAt and wordAt build on positionOf, which first brings an offset
 * outside the text into range.
 */
#include "textoffsets.h"

#include "textmodel/linestore.h"
#include "textmodel/textindex.h"

#include <algorithm>

namespace {

bool isWordCharacter(char byte) {
    return static_cast<unsigned char>(byte) > 32;
}

} // namespace

int TextOffsets::characterCount() const {
    return textIndex(m_store.text().size());
}

int TextOffsets::offsetOf(TextPosition position) const {
    if (m_store.lineCount() == 0)
        return 0;
    const TextPosition clamped = m_store.clamped(position);
    return textIndex(m_store.lineStart(clamped.line) + byteIndex(clamped.column));
}

TextPosition TextOffsets::positionOf(int offset) const {
    const int count = characterCount();
    if (count == 0)
        return {};
    const int within = std::clamp(offset, 0, count);
    // The offset just past the last byte belongs to no character, so it is given to the last line.
    const int line = within < count ? m_store.lineAt(byteIndex(within)) : m_store.lastLine();
    const int column = textIndex(byteIndex(within) - m_store.lineStart(line));
    // In a first line "ab" ended by CR LF, offset 3 lies inside the break and becomes column 2.
    return {line, std::min(column, m_store.lineLength(line))};
}

TextOffsets::Span TextOffsets::lineAt(int offset) const {
    if (characterCount() == 0)
        return {};
    const int line = positionOf(offset).line;
    return {textIndex(m_store.lineStart(line)),
            std::min(textIndex(m_store.lineStart(line + 1)), characterCount())};
}

TextOffsets::Span TextOffsets::wordAt(int offset) const {
    const Span line = lineAt(offset);
    if (line.start == line.end)
        return line;
    const std::string_view text = m_store.text();
    // An offset at the end of the text takes the last character, which exists because the line is
    // not empty here.
    const int at = std::clamp(offset, line.start, line.end - 1);
    const bool word = isWordCharacter(text[byteIndex(at)]);
    Span run{at, at + 1};
    while (run.start > line.start && isWordCharacter(text[byteIndex(run.start - 1)]) == word)
        --run.start;
    while (run.end < line.end && isWordCharacter(text[byteIndex(run.end)]) == word)
        ++run.end;
    return run;
}
