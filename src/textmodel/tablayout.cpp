/*
 * Converts between the characters of a line and its display columns, walking from the line's start
 * because a tab's width depends on the column it begins at. nextTabStop settles that width
 * throughout.
 */
#include "tablayout.h"

#include "support/ansi.h"
#include "textmodel/textindex.h"

#include <algorithm>

namespace tablayout {

namespace {

constexpr int kFirstStop = 9;
constexpr int kSecondStop = 17;
constexpr int kStopDistance = 8;

int cellWidth(char c, int column) {
    return c == '\t' ? nextTabStop(column) - column : 1;
}

} // namespace

int nextTabStop(int column) {
    if (column < kFirstStop)
        return kFirstStop;
    if (column < kSecondStop)
        return kSecondStop;
    // From column 17 on, the stop is strictly beyond the column: 17 and 24 both give 25, and 25
    // gives 33.
    return kSecondStop + ((column - kSecondStop) / kStopDistance + 1) * kStopDistance;
}

int displayColumn(std::string_view line, int index) {
    const int length = columnCount(line);
    int column = 0;
    for (int i = 0; i < std::min(index, length); ++i)
        column += cellWidth(line[byteIndex(i)], column);
    return column + std::max(0, index - length);
}

QString expand(std::string_view line, int maxColumns, int startColumn) {
    QString text;
    text.reserve(std::min(columnCount(line), maxColumns));
    for (const char c : line) {
        if (text.size() >= maxColumns)
            break;
        if (c == '\t') {
            const int column = startColumn + text.size();
            text.append(QString(nextTabStop(column) - column, QLatin1Char(' ')));
        } else {
            text.append(ansi::toUnicode(static_cast<unsigned char>(c)));
        }
    }
    // A tab can overshoot the limit: at column 0 with a limit of 5 it adds 9 blanks, of which 5
    // stay.
    text.truncate(maxColumns);
    return text;
}

int characterAt(std::string_view line, int column) {
    const int length = columnCount(line);
    int start = 0;
    for (int i = 0; i < length; ++i) {
        const int end = start + cellWidth(line[byteIndex(i)], start);
        if (start >= column)
            return i;
        // The column falls inside a tab, so the next character is the answer: column 4 within a
        // leading tab gives 1.
        if (end > column)
            return i + 1;
        start = end;
    }
    return length;
}

} // namespace tablayout
