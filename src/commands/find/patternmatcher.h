#pragma once

#include "commands/find/linematch.h"
#include "commands/find/pattern.h"
#include "commands/find/searchoptions.h"

#include <optional>
#include <string_view>
#include <vector>

// Runs a compiled pattern over one line in time proportional to the line's length times the
// pattern's size (a Pike machine: every state of the automaton is followed at once, each at most
// once per character), so no pattern can make a search hang.
class PatternMatcher {
public:
    explicit PatternMatcher(const Pattern& pattern);

    // The match that starts first (forward) or last (backward) within the limits, and of those
    // the longest; empty matches do not count. The line ends at lineEnd for the dollar sign (a
    // backward search ignores trailing blanks); whole words look at the bytes of `line` around
    // the match.
    std::optional<LineMatch> find(std::string_view line, int lineEnd, const MatchLimits& limits,
                                  SearchDirection direction, WordRule words);

private:
    // The states reached at one position, in the order of preference of their starts, each
    // with the start of the match it belongs to.
    struct Threads {
        std::vector<int> states;
        std::vector<int> starts;
        std::vector<unsigned> marks;
        unsigned generation = 0;
    };
    void reset(Threads& threads);
    // Adds a state and every state reachable from it without consuming a character.
    void follow(Threads& threads, int state, int start, int position, int lineEnd);

    const Pattern& m_pattern;
    Threads m_current;
    Threads m_next;
    unsigned m_generation = 0;
    std::vector<int> m_pending;
};
