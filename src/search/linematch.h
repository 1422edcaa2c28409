#pragma once

#include "search/casefold.h"
#include "textmodel/textindex.h"

#include <string_view>

// Places on a line are the text model's columns; the bytes of the text are indexed by std::size_t.

// Where on a line a match may lie: it starts between firstStart and lastStart (both included)
// and ends at or before lastEnd.
struct MatchLimits {
    int firstStart = 0;
    int lastStart = 0;
    int lastEnd = 0;
};

// The columns [start, end) of a match on its line.
struct LineMatch {
    int start = 0;
    int end = 0;
    auto operator<=>(const LineMatch&) const = default;
};

enum class WordRule { AnyText, WholeWords };

// A whole word stands between delimiters or the ends of its line.
inline bool startsWord(std::string_view line, int column) {
    return column == 0 || isDelimiter(static_cast<unsigned char>(line[byteIndex(column - 1)]));
}

inline bool endsWord(std::string_view line, int column) {
    return column >= columnCount(line) ||
           isDelimiter(static_cast<unsigned char>(line[byteIndex(column)]));
}
