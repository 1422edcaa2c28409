#include "tablayout.h"

#include "support/ansi.h"

#include <algorithm>

namespace tablayout {

namespace {

constexpr qsizetype kFirstStop = 9;
constexpr qsizetype kSecondStop = 17;
constexpr qsizetype kStopDistance = 8;

qsizetype cellWidth(char c, qsizetype column) {
    return c == '\t' ? nextTabStop(column) - column : 1;
}

} // namespace

qsizetype nextTabStop(qsizetype column) {
    if (column < kFirstStop)
        return kFirstStop;
    if (column < kSecondStop)
        return kSecondStop;
    return kSecondStop + ((column - kSecondStop) / kStopDistance + 1) * kStopDistance;
}

qsizetype displayColumn(std::string_view line, qsizetype index) {
    const qsizetype length = static_cast<qsizetype>(line.size());
    qsizetype column = 0;
    for (qsizetype i = 0; i < std::min(index, length); ++i)
        column += cellWidth(line[static_cast<std::size_t>(i)], column);
    return column + std::max<qsizetype>(0, index - length);
}

QString expand(std::string_view line, qsizetype maxColumns, qsizetype startColumn) {
    QString text;
    text.reserve(std::min(static_cast<qsizetype>(line.size()), maxColumns));
    for (const char c : line) {
        if (text.size() >= maxColumns)
            break;
        if (c == '\t') {
            const qsizetype column = startColumn + text.size();
            text.append(QString(nextTabStop(column) - column, QLatin1Char(' ')));
        } else {
            text.append(ansi::toUnicode(static_cast<unsigned char>(c)));
        }
    }
    text.truncate(maxColumns);
    return text;
}

qsizetype characterAt(std::string_view line, qsizetype column) {
    qsizetype start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const qsizetype end = start + cellWidth(line[i], start);
        if (start >= column)
            return static_cast<qsizetype>(i);
        if (end > column)
            return static_cast<qsizetype>(i) + 1;
        start = end;
    }
    return static_cast<qsizetype>(line.size());
}

} // namespace tablayout
