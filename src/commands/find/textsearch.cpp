#include "textsearch.h"

#include "commands/find/linematch.h"
#include "commands/find/literalfinder.h"
#include "commands/find/pattern.h"
#include "commands/find/patternfilter.h"
#include "commands/find/patternmatcher.h"
#include "support/ansi.h"
#include "textview/linestore.h"
#include "textview/selectiongeometry.h"

#include <algorithm>

namespace {

// The lines a search goes through, from its origin to the end of its scope, and where a match
// may lie on each of them.
class SearchArea {
public:
    SearchArea(const LineStore& store, const std::optional<TextSelection>& within,
               SearchDirection direction, TextPosition origin)
        : m_store(store)
        , m_direction(direction)
        , m_origin(origin) {
        if (store.lineCount() == 0)
            return;
        int scopeFirst = 0;
        int scopeLast = store.lastLine();
        if (within) {
            m_selection.emplace(*within, store);
            scopeFirst = store.clamped(std::min(within->anchor, within->caret)).line;
            scopeLast = store.clamped(std::max(within->anchor, within->caret)).line;
        }
        m_first =
            direction == SearchDirection::Forward ? std::max(scopeFirst, origin.line) : scopeFirst;
        m_last =
            direction == SearchDirection::Forward ? scopeLast : std::min(scopeLast, origin.line);
    }

    bool isEmpty() const { return m_first > m_last; }
    int firstLine() const { return m_first; }
    int lastLine() const { return m_last; }
    SearchDirection direction() const { return m_direction; }
    const LineStore& store() const { return m_store; }

    // Where the line ends for this search: backward, trailing blanks are ignored.
    int lineEnd(int line) const {
        const std::string_view bytes = m_store.line(line);
        if (m_direction == SearchDirection::Forward)
            return static_cast<int>(bytes.size());
        std::size_t end = bytes.size();
        while (end > 0 && isDelimiter(static_cast<unsigned char>(bytes[end - 1])))
            --end;
        return static_cast<int>(end);
    }

    MatchLimits limits(int line) const {
        ColumnSpan span{0, m_store.lineLength(line), false};
        if (m_selection)
            span = m_selection->spanOn(line).value_or(ColumnSpan{});
        MatchLimits limits{span.start, span.end - 1, std::min(span.end, lineEnd(line))};
        if (line == m_origin.line && m_direction == SearchDirection::Forward)
            limits.firstStart = std::max(limits.firstStart, m_origin.column);
        if (line == m_origin.line && m_direction == SearchDirection::Backward)
            limits.lastStart = std::min(limits.lastStart, m_origin.column - 1);
        return limits;
    }

    // The bytes from the start of the first line to the end of the last, and where they begin.
    std::size_t base() const { return m_store.lineStart(m_first); }
    std::string_view bytes() const {
        const std::size_t end = m_store.lineStart(m_last) + m_store.line(m_last).size();
        return m_store.text().substr(base(), end - base());
    }
    // Where a line's bytes begin and end within bytes().
    std::size_t lineBegin(int line) const { return m_store.lineStart(line) - base(); }
    std::size_t lineEndOffset(int line) const {
        return lineBegin(line) + m_store.line(line).size();
    }

private:
    const LineStore& m_store;
    std::optional<SelectionGeometry> m_selection;
    SearchDirection m_direction;
    TextPosition m_origin;
    int m_first = 0;
    int m_last = -1;
};

// Maps offsets into the area's bytes to lines: by binary search over the line starts, or at once
// when the offset lies on the line of the previous one, as the hits of a scan often do.
class LineFinder {
public:
    explicit LineFinder(const SearchArea& area)
        : m_area(area) {}

    int lineAt(std::size_t offset) {
        if (offset < m_begin || offset >= m_end) {
            const LineStore& store = m_area.store();
            m_line = store.lineAt(m_area.base() + offset);
            m_begin = m_area.lineBegin(m_line);
            m_end = store.lineStart(m_line + 1) - m_area.base();
        }
        return m_line;
    }
    std::size_t lineBegin() const { return m_begin; }

private:
    const SearchArea& m_area;
    int m_line = 0;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

// The search text in the book's code page; nothing when a character of it cannot occur in a book.
std::optional<QByteArray> bookBytes(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const std::optional<unsigned char> byte = ansi::fromUnicode(c);
        if (!byte)
            return std::nullopt;
        bytes.append(static_cast<char>(*byte));
    }
    return bytes;
}

// A plain search text is looked for through the area's bytes at once; each hit is then checked
// against the limits of its line.
std::optional<FoundMark> findText(const SearchArea& area, const QByteArray& text,
                                  CaseFolding folding, WordRule words) {
    // A line never holds a line break or a NUL byte.
    if (text.contains('\r') || text.contains('\n') || text.contains('\0'))
        return std::nullopt;
    const LiteralFinder finder({text.constData(), static_cast<std::size_t>(text.size())}, folding);
    const int length = static_cast<int>(text.size());
    const std::string_view bytes = area.bytes();
    LineFinder lines(area);
    const auto accepts = [&](int line, int column) {
        const MatchLimits limits = area.limits(line);
        const std::string_view lineBytes = area.store().line(line);
        return column >= limits.firstStart && column <= limits.lastStart &&
               column + length <= limits.lastEnd &&
               (words == WordRule::AnyText ||
                (startsWord(lineBytes, column) && endsWord(lineBytes, column + length)));
    };
    const bool forward = area.direction() == SearchDirection::Forward;
    std::size_t hit =
        forward ? finder.findForward(bytes, 0) : finder.findBackward(bytes, bytes.size());
    while (hit != LiteralFinder::npos) {
        const int line = lines.lineAt(hit);
        const int column = static_cast<int>(hit - lines.lineBegin());
        if (accepts(line, column))
            return FoundMark{line, column, column + length};
        hit = forward ? finder.findForward(bytes, hit + 1) : finder.findBackward(bytes, hit);
    }
    return std::nullopt;
}

// A pattern is tried line by line: a quick automaton passes the lines that may hold a match, and
// the matcher finds where it lies. Where every match holds a run of plain characters, a scan for
// that run through the area's bytes skips the lines without it.
std::optional<FoundMark> findPattern(const SearchArea& area, const Pattern& pattern,
                                     WordRule words) {
    PatternFilter filter(pattern);
    PatternMatcher matcher(pattern);
    const QByteArray& run = pattern.requiredLiteral();
    std::optional<LiteralFinder> finder;
    if (!run.isEmpty())
        finder.emplace(std::string_view(run.constData(), static_cast<std::size_t>(run.size())),
                       pattern.folding());
    const std::string_view bytes = area.bytes();
    LineFinder lines(area);
    const bool forward = area.direction() == SearchDirection::Forward;
    int line = forward ? area.firstLine() : area.lastLine();
    while (line >= area.firstLine() && line <= area.lastLine()) {
        if (finder) {
            const std::size_t hit = forward ? finder->findForward(bytes, area.lineBegin(line))
                                            : finder->findBackward(bytes, area.lineEndOffset(line));
            if (hit == LiteralFinder::npos)
                return std::nullopt;
            line = lines.lineAt(hit);
        }
        const std::string_view text = area.store().line(line);
        const int lineEnd = area.lineEnd(line);
        if (filter.mayMatch(text, lineEnd))
            if (const std::optional<LineMatch> match =
                    matcher.find(text, lineEnd, area.limits(line), area.direction(), words))
                return FoundMark{line, match->start, match->end};
        line += forward ? 1 : -1;
    }
    return std::nullopt;
}

} // namespace

SearchResult searchText(const LineStore& store, const SearchOptions& options,
                        const std::optional<TextSelection>& within, TextPosition origin) {
    const SearchArea area(store, within, options.direction, origin);
    const WordRule words = options.wholeWordsOnly ? WordRule::WholeWords : WordRule::AnyText;
    SearchResult result;
    if (options.text.isEmpty())
        return result;
    if (options.regularExpressions) {
        const Pattern pattern = Pattern::compile(
            options.text, options.caseSensitive ? CaseFolding::Exact : CaseFolding::AsciiLetters);
        if (!pattern.isValid())
            result.error = QStringLiteral("%1 is invalid mask at (%2)")
                               .arg(options.text, QString::number(pattern.errorPosition()));
        else if (!area.isEmpty())
            result.match = findPattern(area, pattern, words);
        return result;
    }
    const std::optional<QByteArray> text = bookBytes(options.text);
    if (text && !area.isEmpty())
        result.match =
            findText(area, *text,
                     options.caseSensitive ? CaseFolding::Exact : CaseFolding::AnsiLetters, words);
    return result;
}
