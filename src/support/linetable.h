#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Where the lines of an ANSI text begin and end. A line ends at CR LF, at a lone CR or at a lone
// LF; a break after the last line starts no further line; a NUL byte ends the text. The table
// holds one offset per line and nothing else, so it stays small for books of any size.
class LineTable {
public:
    LineTable() = default;

    // A text longer than 4 GiB, the range of the offsets, is taken to end there.
    static LineTable scan(std::string_view text);

    std::size_t count() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }
    // The length of the text that counts: everything before the first NUL byte.
    std::size_t textLength() const { return m_starts.empty() ? 0 : m_starts.back(); }

    // The bytes of line i, without its line break.
    std::string_view line(std::string_view text, std::size_t i) const;
    // Where line i begins in the text.
    std::size_t start(std::size_t i) const { return m_starts[i]; }
    // The line that holds the byte at an offset below textLength(), found by binary search.
    std::size_t lineAt(std::size_t offset) const;

private:
    // The start of every line, then the end of the text as a sentinel.
    std::vector<std::uint32_t> m_starts;
};
