#pragma once

#include "commands/find/pattern.h"

#include <map>
#include <string_view>
#include <vector>

// Tells quickly whether a line may hold a match of a pattern. It runs a deterministic automaton
// built lazily from the pattern's: each of its nodes stands for the set of pattern states a scan
// can be in, and a transition is worked out the first time it is taken, so a line costs one table
// look-up per character. It ignores limits and whole words; a line it passes still goes to the
// PatternMatcher, which finds where the match lies.
class PatternFilter {
public:
    explicit PatternFilter(const Pattern& pattern);

    // Whether a non-empty match ends within the first lineEnd characters of the line.
    bool mayMatch(std::string_view line, int lineEnd);

private:
    // A set of pattern states (Byte, Match, and LineEnd not yet passed), sorted.
    using StateSet = std::vector<int>;

    StateSet closure(const StateSet& entries, Pattern::Place place) const;
    int nodeFor(StateSet states);
    int transition(int from, unsigned char byte);
    void restart();

    const Pattern& m_pattern;
    // The Byte states a new start reaches at the start of a line and elsewhere.
    StateSet m_startsAtLineStart;
    StateSet m_startsElsewhere;
    std::vector<StateSet> m_nodes;
    // Whether a match ends if the line ends at a node.
    std::vector<char> m_matchesAtEnd;
    // 256 transitions per node, in one block.
    std::vector<int> m_transitions;
    std::map<StateSet, int> m_index;
    unsigned m_restarts = 0;
};
