#pragma once

#include "search/bytescan.h"
#include "search/casefold.h"

#include <QByteArray>
#include <QStringView>
#include <bitset>
#include <optional>
#include <vector>

// The states and sets of a pattern, and the nodes of its filter, are numbered by int: their places
// in their lists.
template <typename List> int countOf(const List& list) {
    return static_cast<int>(list.size());
}

// A search pattern of the reader's simple syntax, compiled to a Thompson automaton:
//   .        any one character
//   [set]    one character of the set; a-z gives a range, [^set] the characters outside it
//   x* x+    zero or more, one or more of the item or group before
//   {...}    a group
//   ^ $      the start and the end of a line
//   \x       the character x itself
// Any other character stands for itself. Case-blind patterns fold only the letters a to z.
class Pattern {
public:
    using ByteSet = std::bitset<256>;

    // Where a scan stands in its line, for the states that hold only at its start or its end.
    struct Place {
        bool lineStart = false;
        bool lineEnd = false;
    };

    // One state of the automaton. Byte states consume a character of their set; Match ends a
    // match; the others move on without consuming (Split to both of its targets, LineStart
    // only at the start of a line, LineEnd only at its end).
    struct State {
        enum class Kind { Byte, Split, Jump, LineStart, LineEnd, Match };
        Kind kind = Kind::Jump;
        int set = 0;
        int next = -1;
        int alternative = -1;

        // Pushes the states this one moves on to without consuming at that place, the preferred
        // one last; false when it moves on to none (Byte, Match, a line start or end not met).
        bool moveOn(Place place, std::vector<int>& pending) const {
            switch (kind) {
            case Kind::Split:
                pending.push_back(alternative);
                pending.push_back(next);
                return true;
            case Kind::Jump:
                pending.push_back(next);
                return true;
            case Kind::LineStart:
            case Kind::LineEnd:
                if (!(kind == Kind::LineStart ? place.lineStart : place.lineEnd))
                    return false;
                pending.push_back(next);
                return true;
            case Kind::Byte:
            case Kind::Match:
                break;
            }
            return false;
        }
    };

    // Reads a pattern. On failure the pattern is invalid, with the one-based position in the
    // text where reading stopped: the offending character, or one past the end when the text
    // ended too early.
    static Pattern compile(QStringView text, CaseFolding folding);

    bool isValid() const { return m_errorPosition == 0; }
    int errorPosition() const { return m_errorPosition; }

    const std::vector<State>& states() const { return m_states; }
    const std::vector<ByteSet>& sets() const { return m_sets; }
    int startState() const { return m_start; }

    // Bytes that every match contains in this order, with the pattern's folding, so a search
    // can skip the text where they do not occur; empty when there are none to rely on, or
    // when they are common and a rarer set of bytes serves better.
    const QByteArray& requiredLiteral() const { return m_requiredLiteral; }
    // Where no such run serves well: a few bytes, one of which every match holds.
    const std::optional<SmallByteSet>& requiredBytes() const { return m_requiredBytes; }
    CaseFolding folding() const { return m_folding; }

private:
    friend class PatternCompiler;

    std::vector<State> m_states;
    std::vector<ByteSet> m_sets;
    int m_start = 0;
    int m_errorPosition = 0;
    QByteArray m_requiredLiteral;
    std::optional<SmallByteSet> m_requiredBytes;
    CaseFolding m_folding = CaseFolding::Exact;
};
