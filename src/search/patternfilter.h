#pragma once

#include "search/linematch.h"
#include "search/pattern.h"

#include <map>
#include <string_view>
#include <vector>

// Tells quickly whether a line may hold a match of a pattern. It runs a deterministic automaton
// built lazily from the pattern's: each of its nodes stands for the set of pattern states a scan
// can be in, and a transition is worked out the first time it is taken, so a line costs one table
// look-up per character. With whole words, a match may only start after a delimiter and counts
// only where one follows it (or the line ends), so lines whose matches are all inside words go no
// further. Where a node reads a run of bytes that keep it where it is, it skips the run a block of
// bytes at a time. It ignores the limits; a line it passes still goes to the PatternMatcher, which
// finds where the match lies.
class PatternFilter {
public:
    PatternFilter(const Pattern& pattern, WordRule words);

    // Whether a non-empty match ends within the first lineEnd characters of the line.
    bool mayMatch(std::string_view line, int lineEnd);

private:
    // A set of pattern states (Byte, and LineEnd not yet passed), sorted.
    using StateSet = std::vector<int>;
    struct Node {
        StateSet states;
        // Whether a match may start at the next character (whole words: after a delimiter).
        bool atWordStart = true;
        // Whether a match has just ended; with whole words it counts if a delimiter follows.
        bool matchEnded = false;
    };

    // How a node skips the bytes that keep it where it is: up to the next byte of a small set or
    // the next delimiter, or past a run of a small set's bytes.
    struct Skip {
        enum class Kind { Unknown, None, ToByteOf, ToDelimiter, PastBytesOf };
        Kind kind = Kind::Unknown;
        SmallByteSet bytes;
    };

    StateSet closure(const StateSet& entries, Pattern::Place place) const;
    Skip skipFor(int node);
    // Where a scan standing at `from` on a node goes next: the first byte after it that may move
    // the node on.
    std::size_t skip(int node, std::string_view line, std::size_t from);
    bool holdsMatch(const StateSet& states) const;
    int nodeFor(Node node);
    int transition(int from, unsigned char byte);
    void restart();

    const Pattern& m_pattern;
    WordRule m_words;
    // The Byte states a new start reaches at the start of a line and elsewhere.
    StateSet m_startsAtLineStart;
    StateSet m_startsElsewhere;
    std::vector<Node> m_nodes;
    std::vector<Skip> m_skips;
    // Whether a match ends if the line ends at a node.
    std::vector<char> m_matchesAtEnd;
    // 256 transitions per node, in one block.
    std::vector<int> m_transitions;
    // The nodes by their states, with the two flags as a last element.
    std::map<StateSet, int> m_index;
    unsigned m_restarts = 0;
};
