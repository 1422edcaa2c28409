#include "wordatcaret.h"

#include "search/casefold.h"
#include "textmodel/textindex.h"

#include <algorithm>

// Positions here are one-based, as in the rule this follows: p runs from 1 to n, and 0 stands
// before the line.
std::string_view wordAtCaret(std::string_view line, int column) {
    const int n = columnCount(line);
    if (n == 0)
        return {};
    const auto delimiterAt = [&](int p) {
        return isDelimiter(static_cast<unsigned char>(line[byteIndex(p - 1)]));
    };
    const int atCaret = std::min(std::max(column, 0) + 1, n);

    // Back over delimiters to a word before the caret, and to that word's first character.
    int p = atCaret;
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
    int last = p;
    while (last < n && !delimiterAt(last + 1))
        ++last;
    return line.substr(byteIndex(p - 1), byteIndex(last - p + 1));
}
