// Compiles arbitrary bytes as a search pattern and holds the search engine's answers against a
// reference matcher of the same syntax. The input is a flags byte, the pattern up to the first
// line feed, then the text. Checked: the engine and the reference agree on whether the pattern is
// valid and where reading stopped; on every line, forward and backward, on the whole line and
// within the limits and the rule for words that the flags give, they find the same match; the
// run and the set of bytes that every match holds lie inside the first match; and one search of
// the whole text, as the flags choose, finds what a look line by line finds: the pattern's
// matcher, or a plain look for the same bytes as a case-sensitive search text.
#include "referencepattern.h"
#include "search/bytescan.h"
#include "search/literalfinder.h"
#include "search/pattern.h"
#include "search/patternmatcher.h"
#include "search/textsearch.h"
#include "support/ansi.h"
#include "textmodel/linestore.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Small inputs keep the runs fast and the reference's backtracking within its budget.
constexpr std::size_t kLongestPattern = 16;
constexpr std::size_t kLongestText = 160;
static_assert(kLongestText <= ReferencePattern::kLongestLine);
constexpr long kReferenceSteps = 10000;

// What the flags byte asks for.
struct Flags {
    explicit Flags(std::uint8_t byte)
        : caseSensitive(byte & 1)
        , words(byte & 2 ? WordRule::WholeWords : WordRule::AnyText)
        , direction(byte & 4 ? SearchDirection::Backward : SearchDirection::Forward)
        , plainText(byte & 8)
        , firstStart((byte >> 4) & 3)
        , lastStartBefore(byte & 64 ? 2 : 0)
        , lastEndBefore(byte & 128 ? 1 : 0) {}

    // For the pattern; a plain search is always case-sensitive.
    bool caseSensitive;
    // For the search of the whole text, and the rule for words also for those within limits.
    WordRule words;
    SearchDirection direction;
    bool plainText;
    // For the searches within limits on each line: the first start, and how far before the
    // line's last character the last start lies, and before its end a match ends.
    int firstStart;
    int lastStartBefore;
    int lastEndBefore;
};

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Where a line ends for a search: backward, trailing blanks are ignored.
int lineEndFor(std::string_view line, SearchDirection direction) {
    int end = columnCount(line);
    if (direction == SearchDirection::Backward)
        while (end > 0 && isDelimiter(static_cast<unsigned char>(line[byteIndex(end - 1)])))
            --end;
    return end;
}

// The reference's match within the limits: the first start forward or the last backward, and
// from there the longest, as a whole word when asked.
std::optional<LineMatch> referenceFind(const ReferencePattern::MatchTable& table,
                                       std::string_view line, const MatchLimits& limits,
                                       SearchDirection direction, WordRule words) {
    const int first = std::max(limits.firstStart, 0);
    const int last = std::min(limits.lastStart, static_cast<int>(table.size()) - 1);
    for (int i = 0; i <= last - first; ++i) {
        const int start = direction == SearchDirection::Forward ? first + i : last - i;
        const auto& ends = table[byteIndex(start)];
        for (int end = limits.lastEnd; end > start; --end)
            if (ends[byteIndex(end)] &&
                (words == WordRule::AnyText || (startsWord(line, start) && endsWord(line, end))))
                return LineMatch{start, end};
    }
    return std::nullopt;
}

// The matcher's answers on one line against the reference's, while its budget lasts: each way,
// on the whole line, and within the flags' limits with their rule for words.
void checkLine(PatternMatcher& matcher, const ReferencePattern& reference, std::string_view line,
               const Flags& flags, long& budget) {
    const int length = columnCount(line);
    for (const SearchDirection direction : {SearchDirection::Forward, SearchDirection::Backward}) {
        const int lineEnd = lineEndFor(line, direction);
        const auto table = reference.matches(line, lineEnd, budget);
        if (!table)
            return;
        const MatchLimits whole{0, length - 1, lineEnd};
        const MatchLimits within{flags.firstStart, length - 1 - flags.lastStartBefore,
                                 std::max(0, lineEnd - flags.lastEndBefore)};
        check(matcher.find(line, lineEnd, whole, direction, WordRule::AnyText) ==
              referenceFind(*table, line, whole, direction, WordRule::AnyText));
        check(matcher.find(line, lineEnd, within, direction, flags.words) ==
              referenceFind(*table, line, within, direction, flags.words));
    }
}

// The run and the bytes that the pattern says every match holds are in a match.
void checkRequired(const Pattern& pattern, std::string_view matched) {
    const QByteArray& run = pattern.requiredLiteral();
    const LiteralFinder finder({run.constData(), static_cast<std::size_t>(run.size())},
                               pattern.folding());
    check(run.isEmpty() || finder.findForward(matched, 0) != LiteralFinder::npos);
    if (const std::optional<SmallByteSet>& set = pattern.requiredBytes())
        check(findByteOf(matched, 0, *set) != kNoByte);
}

// Where the text lies on a line within the limits, as a whole word when asked, case-sensitive:
// the first place forward, the last backward.
std::optional<LineMatch> plainFind(std::string_view line, std::string_view text,
                                   const MatchLimits& limits, SearchDirection direction,
                                   WordRule words) {
    std::optional<LineMatch> found;
    for (std::size_t at = line.find(text); !text.empty() && at != std::string_view::npos;
         at = line.find(text, at + 1)) {
        const int start = static_cast<int>(at);
        const int end = start + static_cast<int>(text.size());
        if (start < limits.firstStart || start > limits.lastStart || end > limits.lastEnd)
            continue;
        if (words == WordRule::WholeWords && !(startsWord(line, start) && endsWord(line, end)))
            continue;
        found = LineMatch{start, end};
        if (direction == SearchDirection::Forward)
            break;
    }
    return found;
}

// The whole text search from the start (forward) or the end (backward) finds the match of the
// first line, or the last, on which a look line by line finds one.
template <typename FindOnLine>
void checkWholeText(const LineStore& store, const SearchOptions& options,
                    const FindOnLine& findOnLine) {
    const bool forward = options.direction == SearchDirection::Forward;
    std::optional<FoundMark> expected;
    for (int i = 0; i < store.lineCount() && !expected; ++i) {
        const int line = forward ? i : store.lineCount() - 1 - i;
        const std::string_view bytes = store.line(line);
        const int lineEnd = lineEndFor(bytes, options.direction);
        if (const auto match =
                findOnLine(bytes, MatchLimits{0, columnCount(bytes) - 1, lineEnd}, lineEnd))
            expected = FoundMark{line, match->start, match->end};
    }
    TextPosition origin;
    if (!forward && store.lineCount() > 0)
        origin = {store.lastLine(), store.lineLength(store.lastLine())};
    const SearchResult result = searchText(store, options, std::nullopt, origin);
    check(result.error.isEmpty() && result.match == expected);
}

// A valid pattern's answers line by line against the reference, and its search of the whole
// text unless the flags ask for a plain one.
void checkPattern(const LineStore& store, const Pattern& pattern, const ReferencePattern& reference,
                  const SearchOptions& options, const Flags& flags) {
    PatternMatcher matcher(pattern);
    long budget = kReferenceSteps;
    for (int line = 0; line < store.lineCount(); ++line) {
        const std::string_view bytes = store.line(line);
        checkLine(matcher, reference, bytes, flags, budget);
        const int length = columnCount(bytes);
        if (const auto match = matcher.find(bytes, length, {0, length - 1, length},
                                            SearchDirection::Forward, WordRule::AnyText))
            checkRequired(pattern, bytes.substr(byteIndex(match->start),
                                                byteIndex(match->end - match->start)));
    }
    if (!flags.plainText)
        checkWholeText(store, options, [&](std::string_view line, MatchLimits limits, int lineEnd) {
            return matcher.find(line, lineEnd, limits, flags.direction, flags.words);
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1 + kLongestPattern + 1 + kLongestText)
        return 0;
    const Flags flags(data[0]);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = std::min(rest.find('\n'), rest.size());
    const std::string_view patternBytes = rest.substr(0, split);
    const std::string_view text = rest.substr(std::min(split + 1, rest.size()));
    if (patternBytes.size() > kLongestPattern || text.size() > kLongestText)
        return 0;

    SearchOptions options;
    options.text = ansi::decode(patternBytes);
    options.caseSensitive = flags.caseSensitive;
    options.wholeWordsOnly = flags.words == WordRule::WholeWords;
    options.direction = flags.direction;
    options.regularExpressions = true;
    const Pattern pattern = Pattern::compile(
        options.text, flags.caseSensitive ? CaseFolding::Exact : CaseFolding::AsciiLetters);
    const ReferencePattern reference(patternBytes, flags.caseSensitive);
    check(pattern.errorPosition() == reference.errorPosition());

    LineStore store;
    store.load(TextBuffer::copyOf(text));
    if (pattern.isValid())
        checkPattern(store, pattern, reference, options, flags);
    if (flags.plainText) {
        options.regularExpressions = false;
        options.caseSensitive = true;
        checkWholeText(store, options, [&](std::string_view line, MatchLimits limits, int) {
            return plainFind(line, patternBytes, limits, flags.direction, flags.words);
        });
    }
    return 0;
}
