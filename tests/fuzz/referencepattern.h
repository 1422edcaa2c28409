#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The reader's pattern syntax read and matched the plainest way there is: a parse tree and a
// backtracking walk that tries every way through it. It shares no code with the search engine,
// so that the fuzz target can hold each of the engine's answers against it. Its walk takes time
// exponential in the worst case; a budget of steps bounds it, and a line it cannot finish within
// the budget goes unchecked.
class ReferencePattern {
public:
    static constexpr std::size_t kLongestLine = 256;
    // For each start on a line, the ends of the non-empty matches from there.
    using MatchTable = std::vector<std::bitset<kLongestLine + 1>>;

    ReferencePattern(std::string_view pattern, bool caseSensitive);

    // Zero for a valid pattern; else the one-based place where reading stopped: the offending
    // character, or one past the end when the pattern ended too early.
    int errorPosition() const { return m_errorPosition; }

    // Every non-empty match on a line of at most kLongestLine bytes, with "^" at its start and
    // "$" at lineEnd, none reaching past lineEnd; nothing once `budget` steps are spent.
    std::optional<MatchTable> matches(std::string_view line, int lineEnd, long& budget) const;

    struct Node {
        enum class Kind { Byte, LineStart, LineEnd, Group, ZeroOrMore, OneOrMore };
        Kind kind = Kind::Byte;
        std::bitset<256> bytes;  // Byte: the bytes it takes
        std::vector<Node> items; // Group: its items; a repetition: the one item repeated
    };

private:
    std::vector<Node> m_items;
    int m_errorPosition = 0;
};
