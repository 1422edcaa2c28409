#include "wordatcaret.h"

#include "search/casefold.h"

#include <algorithm>

// Positions here are one-based, as in the rule this follows: p runs from 1 to n, and 0 stands
// before the line.
std::string_view wordAtCaret(std::string_view line, int column) {
    const auto n = static_cast<std::ptrdiff_t>(line.size());
    if (n == 0)
        return {};
    const auto delimiterAt = [&](std::ptrdiff_t p) {
        return isDelimiter(static_cast<unsigned char>(line[static_cast<std::size_t>(p - 1)]));
    };
    const std::ptrdiff_t atCaret = std::min<std::ptrdiff_t>(std::max(column, 0) + 1, n);

    // Back over delimiters to a word before the caret, and to that word's first character.
    std::ptrdiff_t p = atCaret;
    while (p > 0 && delimiterAt(p))
        --p;
    if (p > 0) {
        while (p > 1 && !delimiterAt(p - 1))
            --p;
    } else {
        p = atCaret;
    }
    // Forward over delimiters to the word's start; past the end there is no word.
    while (p <= n && delimiterAt(p))
        ++p;
    if (p > n)
        return {};
    std::ptrdiff_t last = p;
    while (last < n && !delimiterAt(last + 1))
        ++last;
    return line.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(last - p + 1));
}
