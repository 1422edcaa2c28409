// Compiles arbitrary bytes as a search pattern and runs it over arbitrary lines. The input is a
// flags byte (its lowest bit set for case-sensitive), the pattern up to the first line feed, then
// the text. Whatever the bytes, an invalid pattern names a position inside it or just past it. A
// valid one finds matches inside the line; forward and backward agree on whether there is one and
// on where the first and the last start; a plain text finds what std::string_view::find finds;
// the run every match holds lies inside the match, and so does a byte of the set every match
// holds; the whole text search finds what the matcher finds line by line, with and without whole
// words; and a plain search finds, with and without whole words, the first place a line-by-line
// look finds.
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

void check(bool condition) {
    if (!condition)
        std::abort();
}

std::optional<LineMatch> findIn(PatternMatcher& matcher, std::string_view line,
                                SearchDirection direction, WordRule words) {
    const int length = static_cast<int>(line.size());
    return matcher.find(line, length, {0, length - 1, length}, direction, words);
}

// Checks the matches of one line and returns the first one forward.
std::optional<LineMatch> checkLine(PatternMatcher& matcher, const Pattern& pattern,
                                   std::string_view line) {
    const std::optional<LineMatch> forward =
        findIn(matcher, line, SearchDirection::Forward, WordRule::AnyText);
    const std::optional<LineMatch> backward =
        findIn(matcher, line, SearchDirection::Backward, WordRule::AnyText);
    check(forward.has_value() == backward.has_value());
    if (!forward)
        return forward;
    for (const LineMatch& match : {*forward, *backward})
        check(0 <= match.start && match.start < match.end &&
              match.end <= static_cast<int>(line.size()));
    check(forward->start <= backward->start);
    // Nothing starts before the first match or after the last.
    const int length = static_cast<int>(line.size());
    check(!matcher.find(line, length, {0, forward->start - 1, length}, SearchDirection::Backward,
                        WordRule::AnyText));
    check(!matcher.find(line, length, {backward->start + 1, length - 1, length},
                        SearchDirection::Forward, WordRule::AnyText));

    const QByteArray& run = pattern.requiredLiteral();
    const LiteralFinder finder({run.constData(), static_cast<std::size_t>(run.size())},
                               pattern.folding());
    const std::string_view matched =
        line.substr(static_cast<std::size_t>(forward->start),
                    static_cast<std::size_t>(forward->end - forward->start));
    check(run.isEmpty() || finder.findForward(matched, 0) != LiteralFinder::npos);
    if (const std::optional<SmallByteSet>& set = pattern.requiredBytes())
        check(findByteOf(matched, 0, *set) != kNoByte);

    if (findIn(matcher, line, SearchDirection::Forward, WordRule::WholeWords))
        check(forward.has_value());
    return forward;
}

// The first place on a line where the text lies, as a whole word when asked, case-sensitive.
std::optional<LineMatch> plainFind(std::string_view line, std::string_view text, WordRule words) {
    for (std::size_t at = line.find(text); !text.empty() && at != std::string_view::npos;
         at = line.find(text, at + 1)) {
        const int start = static_cast<int>(at);
        const int end = start + static_cast<int>(text.size());
        if (words == WordRule::AnyText || (startsWord(line, start) && endsWord(line, end)))
            return LineMatch{start, end};
    }
    return std::nullopt;
}

// The first match of the whole text search and of a look line by line agree.
template <typename FindOnLine>
void checkWholeText(const LineStore& store, SearchOptions options, WordRule words,
                    const FindOnLine& findOnLine) {
    std::optional<FoundMark> first;
    for (int line = 0; line < store.lineCount() && !first; ++line)
        if (const std::optional<LineMatch> match = findOnLine(store.line(line)))
            first = FoundMark{line, match->start, match->end};
    options.wholeWordsOnly = words == WordRule::WholeWords;
    const SearchResult result = searchText(store, options, std::nullopt, {0, 0});
    check(result.error.isEmpty() && result.match == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool caseSensitive = data[0] & 1;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = std::min(rest.find('\n'), rest.size());
    const std::string_view patternBytes = rest.substr(0, split);
    const std::string_view text = rest.substr(std::min(split + 1, rest.size()));
    const QString patternText = ansi::decode(patternBytes);

    const Pattern pattern = Pattern::compile(
        patternText, caseSensitive ? CaseFolding::Exact : CaseFolding::AsciiLetters);
    if (!pattern.isValid()) {
        check(pattern.errorPosition() >= 1 && pattern.errorPosition() <= patternText.size() + 1);
        return 0;
    }

    LineStore store;
    store.load(TextBuffer::copyOf(text));

    // Without special characters a pattern is plain text.
    const bool plain =
        caseSensitive && patternBytes.find_first_of(".[]*+{}^$\\") == std::string_view::npos;
    PatternMatcher matcher(pattern);
    std::optional<FoundMark> firstMatch;
    for (int line = 0; line < store.lineCount(); ++line) {
        const std::optional<LineMatch> match = checkLine(matcher, pattern, store.line(line));
        if (match && !firstMatch)
            firstMatch = FoundMark{line, match->start, match->end};
        if (plain) {
            const std::size_t at = store.line(line).find(patternBytes);
            check((at == std::string_view::npos || patternBytes.empty())
                      ? !match
                      : match && match->start == static_cast<int>(at));
        }
    }

    SearchOptions options;
    options.text = patternText;
    options.caseSensitive = caseSensitive;
    options.regularExpressions = true;
    const SearchResult result = searchText(store, options, std::nullopt, {0, 0});
    check(result.error.isEmpty() && result.match == firstMatch);
    checkWholeText(store, options, WordRule::WholeWords, [&](std::string_view line) {
        return findIn(matcher, line, SearchDirection::Forward, WordRule::WholeWords);
    });

    if (patternBytes.find_first_of("\r\n") == std::string_view::npos) {
        options.regularExpressions = false;
        options.caseSensitive = true;
        for (const WordRule words : {WordRule::AnyText, WordRule::WholeWords})
            checkWholeText(store, options, words, [&](std::string_view line) {
                return plainFind(line, patternBytes, words);
            });
    }

    return 0;
}
