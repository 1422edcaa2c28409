#pragma once

#include "search/linematch.h"
#include "search/pattern.h"
#include "search/searchoptions.h"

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
    // Whether a thread takes only free states or also those of threads with worse starts.
    enum class Claim { IfFree, Better };

    unsigned nextGeneration();
    void reset(Threads& threads);
    // Adds a thread at a state and at every state reachable from it without consuming a
    // character.
    void follow(Threads& threads, int state, int start, int position, int lineEnd, Claim claim);

    const Pattern& m_pattern;
    Threads m_current;
    Threads m_next;
    std::vector<unsigned> m_visited;
    unsigned m_generation = 0;
    std::vector<int> m_pending;
};
