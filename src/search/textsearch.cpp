#include "textsearch.h"

#include "search/bytescan.h"
#include "search/linematch.h"
#include "search/literalfinder.h"
#include "search/pattern.h"
#include "search/patternfilter.h"
#include "search/patternmatcher.h"
#include "support/ansi.h"
#include "textmodel/linestore.h"
#include "textmodel/selectiongeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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
        int end = columnCount(bytes);
        if (m_direction == SearchDirection::Backward)
            while (end > 0 && isDelimiter(static_cast<unsigned char>(bytes[byteIndex(end - 1)])))
                --end;
        return end;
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

// The line of an offset into the area's bytes, with where it begins and ends and the limits of a
// match on it. A line is looked up (by binary search over the line starts) and its limits worked
// out once, however many hits fall on it.
class LineFinder {
public:
    explicit LineFinder(const SearchArea& area)
        : m_area(area) {}

    void moveTo(std::size_t offset) {
        if (offset >= m_begin && offset < m_end)
            return;
        const LineStore& store = m_area.store();
        // Scans move on line by line more often than not.
        const std::size_t nextEnd =
            m_line + 2 <= store.lineCount() ? store.lineStart(m_line + 2) - m_area.base() : m_end;
        if (offset >= m_end && offset < nextEnd && m_begin <= m_end)
            m_line += 1;
        else
            m_line = store.lineAt(m_area.base() + offset);
        m_begin = m_area.lineBegin(m_line);
        m_end = store.lineStart(m_line + 1) - m_area.base();
        m_limits = m_area.limits(m_line);
    }
    int line() const { return m_line; }
    std::size_t begin() const { return m_begin; }
    // Where the next line begins.
    std::size_t end() const { return m_end; }
    const MatchLimits& limits() const { return m_limits; }

private:
    const SearchArea& m_area;
    int m_line = 0;
    std::size_t m_begin = 1;
    std::size_t m_end = 0;
    MatchLimits m_limits;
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

bool holdsDelimiter(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return isDelimiter(static_cast<unsigned char>(c)); });
}

// Where the scan goes on after a hit that its line does not take: past the places that the same
// reason rules out too, so no hit is looked at in vain more than once per line or word. Nothing
// when the next hit may do.
std::optional<std::size_t> skipAfter(const LineFinder& line, std::size_t hit, int length,
                                     SearchDirection direction, std::string_view bytes,
                                     bool wordWithoutDelimiters) {
    const bool forward = direction == SearchDirection::Forward;
    const MatchLimits& limits = line.limits();
    const int column = textIndex(hit - line.begin());
    // A place of the line, kept within it.
    const auto at = [&](int place) {
        return std::min(line.begin() + byteIndex(std::max(place, 0)), line.end());
    };
    if (column < limits.firstStart)
        return forward ? at(limits.firstStart) : line.begin();
    if (column > limits.lastStart)
        return forward ? line.end() : at(limits.lastStart + 1);
    if (column + length > limits.lastEnd)
        return forward ? line.end() : at(limits.lastEnd - length + 1);
    // A one-word text that is not a whole word here is not one anywhere else in this word.
    if (wordWithoutDelimiters) {
        if (forward)
            return findDelimiter(bytes, hit);
        const std::size_t delimiter = findLastDelimiter(bytes, hit);
        return delimiter == kNoByte ? 0 : delimiter;
    }
    return std::nullopt;
}

// A plain search text is looked for through the area's bytes at once; each hit is then checked
// against the limits of its line.
std::optional<FoundMark> findText(const SearchArea& area, const QByteArray& text,
                                  CaseFolding folding, WordRule words) {
    // A line never holds a line break or a NUL byte.
    if (text.contains('\r') || text.contains('\n') || text.contains('\0'))
        return std::nullopt;
    const std::string_view needle(text.constData(), text.size());
    const LiteralFinder finder(needle, folding);
    const int length = columnCount(needle);
    const std::string_view bytes = area.bytes();
    const bool wholeWords = words == WordRule::WholeWords;
    const bool oneWord = wholeWords && !holdsDelimiter(text);
    LineFinder line(area);
    const bool forward = area.direction() == SearchDirection::Forward;
    LiteralScan scan(finder, bytes, area.direction(), forward ? 0 : bytes.size());
    for (std::size_t hit = scan.next(); hit != LiteralFinder::npos; hit = scan.next()) {
        line.moveTo(hit);
        const int column = textIndex(hit - line.begin());
        const std::string_view lineBytes = area.store().line(line.line());
        const MatchLimits& limits = line.limits();
        const bool inLimits = column >= limits.firstStart && column <= limits.lastStart &&
                              column + length <= limits.lastEnd;
        const bool isWord =
            !wholeWords || (startsWord(lineBytes, column) && endsWord(lineBytes, column + length));
        if (inLimits && isWord)
            return FoundMark{line.line(), column, column + length};
        if (const std::optional<std::size_t> skip =
                skipAfter(line, hit, length, area.direction(), bytes, oneWord))
            scan.seek(*skip);
    }
    return std::nullopt;
}

// The places, line by line, where a match may lie: those with the pattern's rarest run, or with
// a byte of its rarest small set, or every line when it has neither.
class CandidateLines {
public:
    CandidateLines(const SearchArea& area, const Pattern& pattern)
        : m_area(area)
        , m_bytes(area.bytes())
        , m_forward(area.direction() == SearchDirection::Forward)
        , m_line(m_forward ? area.firstLine() : area.lastLine())
        , m_lines(area) {
        const QByteArray& run = pattern.requiredLiteral();
        if (!run.isEmpty()) {
            m_finder.emplace(std::string_view(run.constData(), run.size()), pattern.folding());
            m_scan.emplace(*m_finder, m_bytes, area.direction(), 0);
        }
        m_set = pattern.requiredBytes();
    }

    // The next line that may hold a match, or -1.
    int next() {
        if (m_line < m_area.firstLine() || m_line > m_area.lastLine())
            return -1;
        const std::size_t from =
            m_forward ? m_area.lineBegin(m_line) : m_area.lineEndOffset(m_line);
        std::size_t hit = 0;
        if (m_skipped * kWorthSkipping < m_candidates) {
            // The skip finds a candidate on nearly every line: it only adds to their cost.
            m_scan.reset();
            m_set.reset();
        }
        ++m_candidates;
        if (m_scan) {
            m_scan->seek(from);
            hit = m_scan->next();
        } else if (m_set) {
            hit = m_forward ? findByteOf(m_bytes, from, *m_set)
                            : findLastByteOf(m_bytes, from, *m_set);
        } else {
            return advance(m_line);
        }
        if (hit == LiteralFinder::npos)
            return m_line = -1;
        m_lines.moveTo(hit);
        m_skipped += std::abs(m_lines.line() - m_line);
        return advance(m_lines.line());
    }

private:
    // The skip pays while it passes at least one line for every few candidates.
    static constexpr std::int64_t kWorthSkipping = 4;

    int advance(int line) {
        m_line = line + (m_forward ? 1 : -1);
        return line;
    }

    const SearchArea& m_area;
    std::string_view m_bytes;
    bool m_forward;
    int m_line;
    LineFinder m_lines;
    std::optional<LiteralFinder> m_finder;
    std::optional<LiteralScan> m_scan;
    std::optional<SmallByteSet> m_set;
    // Counts of lines, which may pass INT_MAX together.
    std::int64_t m_candidates = 0;
    // A head start, so that the first few candidates, which say little yet, never drop the skip.
    std::int64_t m_skipped = 1000;
};

// A pattern is tried on the lines that may hold it: a quick automaton passes the lines that hold
// a match, and the matcher finds where it lies.
std::optional<FoundMark> findPattern(const SearchArea& area, const Pattern& pattern,
                                     WordRule words) {
    PatternFilter filter(pattern, words);
    PatternMatcher matcher(pattern);
    CandidateLines candidates(area, pattern);
    for (int line = candidates.next(); line >= 0; line = candidates.next()) {
        const std::string_view text = area.store().line(line);
        const int lineEnd = area.lineEnd(line);
        if (filter.mayMatch(text, lineEnd))
            if (const std::optional<LineMatch> match =
                    matcher.find(text, lineEnd, area.limits(line), area.direction(), words))
                return FoundMark{line, match->start, match->end};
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
