#include "printtext.h"

#include "support/ansi.h"
#include "textmodel/tablayout.h"
#include "textmodel/textindex.h"
#include "textview/textrenderer.h"

#include <QFontMetricsF>
#include <QtMath>
#include <string>

namespace {

// Rows wrapped between two calls of the caller's `meanwhile`: a few milliseconds of work.
constexpr int kRowsBetweenPauses = 4096;

std::string withTabsExpanded(std::string_view line) {
    std::string expanded;
    expanded.reserve(line.size());
    for (const char c : line) {
        const int column = textIndex(expanded.size());
        if (c == '\t')
            expanded.append(byteIndex(tablayout::nextTabStop(column) - column), ' ');
        else
            expanded.push_back(c);
    }
    return expanded;
}

// Where the row that starts at `start` ends: after the last blank among the characters that fit,
// or after a blank just past them (it shows nothing), else after the characters that fit; always
// after one character at least.
qsizetype rowEnd(const QString& shown, qsizetype start, qsizetype fitting) {
    const qsizetype end = start + std::max<qsizetype>(1, fitting);
    if (end >= shown.size())
        return shown.size();
    if (shown[end] == QLatin1Char(' '))
        return end + 1;
    for (qsizetype i = end; i > start + 1; --i)
        if (shown[i - 1] == QLatin1Char(' '))
            return i;
    return end;
}

} // namespace

PrintText::PrintText(std::string_view text) {
    m_rows.load(TextBuffer::copyOf(text));
    m_lineCount = m_rows.lineCount();
}

int PrintText::lineNumber(int row) const {
    return m_rowLineNumbers.empty() ? row + 1 : m_rowLineNumbers[static_cast<std::size_t>(row)];
}

void PrintText::wrap(const TextRenderer& renderer, qreal width,
                     const std::function<void()>& meanwhile) {
    // Every character takes at least a pixel and at most the font's widest advance, so most lines
    // are known to fit without measuring, and no more characters than pixels are ever measured.
    const qreal widest = QFontMetricsF(renderer.style().font).maxWidth();
    const qreal room = width - renderer.style().leftIndent;
    const qsizetype measured = static_cast<qsizetype>(qCeil(width)) + 1;
    std::string wrapped;
    std::vector<int> rowLineNumbers;
    bool split = false;
    const auto addRow = [&](int lineNumber) {
        wrapped.push_back('\n');
        rowLineNumbers.push_back(lineNumber);
        if (rowLineNumbers.size() % kRowsBetweenPauses == 0)
            meanwhile();
    };
    for (int i = 0; i < m_lineCount; ++i) {
        const std::string_view line = m_rows.line(i);
        const auto keepWhole = [&] {
            wrapped.append(line);
            addRow(i + 1);
        };
        const int columns = tablayout::displayColumn(line, columnCount(line));
        if (columns * widest <= room) {
            keepWhole();
            continue;
        }
        const std::string expanded = withTabsExpanded(line);
        const QString shown = ansi::decode(expanded);
        const auto endOfRow = [&](qsizetype start) {
            return rowEnd(shown, start, renderer.fittingLength(shown.mid(start, measured), width));
        };
        if (endOfRow(0) == shown.size()) {
            keepWhole();
            continue;
        }
        split = true;
        for (qsizetype start = 0; start < shown.size();) {
            const qsizetype end = endOfRow(start);
            wrapped.append(expanded, static_cast<std::size_t>(start),
                           static_cast<std::size_t>(end - start));
            addRow(start == 0 ? i + 1 : 0);
            start = end;
        }
    }
    if (!split)
        return;
    m_rows.load(TextBuffer::copyOf(wrapped));
    m_rowLineNumbers = std::move(rowLineNumbers);
}
