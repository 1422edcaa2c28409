#include "referencepattern.h"

namespace {

using Node = ReferencePattern::Node;

struct ParseError {
    int position;
};

// Reads the pattern by recursive descent; a fault throws ParseError.
class Parser {
public:
    Parser(std::string_view pattern, bool caseSensitive)
        : m_pattern(pattern)
        , m_caseSensitive(caseSensitive) {}

    std::vector<Node> parse() { return sequence(false); }

private:
    // Items up to the end of the pattern, or up to the closing brace of a group.
    std::vector<Node> sequence(bool inGroup) {
        std::vector<Node> items;
        while (!atEnd()) {
            const char c = m_pattern[m_at];
            if (c == '}') {
                if (!inGroup)
                    fail();
                ++m_at;
                return items;
            }
            if (c == '*' || c == '+') {
                // A repetition needs an item before it that takes characters or holds some.
                if (items.empty() || items.back().kind == Node::Kind::LineStart ||
                    items.back().kind == Node::Kind::LineEnd)
                    fail();
                Node repeated{c == '*' ? Node::Kind::ZeroOrMore : Node::Kind::OneOrMore, {}, {}};
                repeated.items.push_back(std::move(items.back()));
                items.back() = std::move(repeated);
                ++m_at;
                continue;
            }
            items.push_back(item());
        }
        if (inGroup)
            fail();
        return items;
    }

    Node item() {
        const char c = m_pattern[m_at++];
        switch (c) {
        case '{':
            return Node{Node::Kind::Group, {}, sequence(true)};
        case '[':
            return set();
        case '.':
            return Node{Node::Kind::Byte, std::bitset<256>().set(), {}};
        case '^':
            return Node{Node::Kind::LineStart, {}, {}};
        case '$':
            return Node{Node::Kind::LineEnd, {}, {}};
        default:
            std::bitset<256> bytes;
            bytes.set(c == '\\' ? escaped() : byteOf(c));
            return Node{Node::Kind::Byte, folded(bytes), {}};
        }
    }

    // After "[": the bytes up to "]", single or as ranges "a-z", all but those after "[^".
    Node set() {
        std::bitset<256> bytes;
        const bool negated = !atEnd() && m_pattern[m_at] == '^';
        if (negated)
            ++m_at;
        for (;;) {
            if (atEnd())
                fail();
            if (m_pattern[m_at] == ']')
                break;
            const unsigned char low = setMember();
            unsigned char high = low;
            // A hyphen first or last in the set stands for itself.
            if (m_at + 1 < m_pattern.size() && m_pattern[m_at] == '-' &&
                m_pattern[m_at + 1] != ']') {
                ++m_at;
                high = setMember();
            }
            for (int byte = low; byte <= high; ++byte)
                bytes.set(static_cast<std::size_t>(byte));
        }
        ++m_at;
        bytes = folded(bytes);
        return Node{Node::Kind::Byte, negated ? ~bytes : bytes, {}};
    }

    unsigned char setMember() {
        const char c = m_pattern[m_at++];
        return c == '\\' ? escaped() : byteOf(c);
    }

    // After a backslash: the next character itself.
    unsigned char escaped() {
        if (atEnd())
            fail();
        return byteOf(m_pattern[m_at++]);
    }

    // Case-blind, a set takes every byte that folds to a byte it holds.
    std::bitset<256> folded(const std::bitset<256>& bytes) const {
        std::bitset<256> result = bytes;
        if (m_caseSensitive)
            return result;
        for (std::size_t small = 'a'; small <= 'z'; ++small) {
            const std::size_t capital = small - 'a' + 'A';
            if (bytes[small] || bytes[capital])
                result.set(small).set(capital);
        }
        return result;
    }

    static unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }
    bool atEnd() const { return m_at >= m_pattern.size(); }
    // Reading stopped at the character just read, or past the end.
    [[noreturn]] void fail() const {
        throw ParseError{static_cast<int>(atEnd() ? m_pattern.size() + 1 : m_at + 1)};
    }

    std::string_view m_pattern;
    bool m_caseSensitive;
    std::size_t m_at = 0;
};

// What is left to match after an item, as a chain of frames on the walk's stack: the rest of a
// sequence of items, or another round of a repetition.
struct Rest {
    enum class Kind { Sequence, Repetition };
    Kind kind;
    const std::vector<Node>* items; // Sequence: the items; Repetition: the one repeated
    std::size_t next;               // Sequence: the next item
    int roundStart;                 // Repetition: where the last round began; -1 for none
    const Rest* after;
};

// Tries every way through the pattern from one start on a line and notes where each one ends.
class Walk {
public:
    Walk(std::string_view line, int lineEnd, long& budget)
        : m_line(line)
        , m_lineEnd(lineEnd)
        , m_budget(budget) {}

    bool run(const std::vector<Node>& items, int start,
             std::bitset<ReferencePattern::kLongestLine + 1>& ends) {
        m_ends = &ends;
        const Rest whole{Rest::Kind::Sequence, &items, 0, -1, nullptr};
        go(&whole, start);
        return m_budget >= 0;
    }

private:
    void go(const Rest* rest, int at) {
        if (--m_budget < 0)
            return;
        if (!rest) {
            m_ends->set(static_cast<std::size_t>(at));
            return;
        }
        if (rest->kind == Rest::Kind::Repetition) {
            // A round that took nothing adds no match, and would go round for ever.
            if (at != rest->roundStart)
                repeat(*rest->items, at, rest->after);
            return;
        }
        if (rest->next == rest->items->size()) {
            go(rest->after, at);
            return;
        }
        const Rest following{Rest::Kind::Sequence, rest->items, rest->next + 1, -1, rest->after};
        step((*rest->items)[rest->next], at, &following);
    }

    void step(const Node& node, int at, const Rest* following) {
        switch (node.kind) {
        case Node::Kind::Byte:
            if (at < m_lineEnd && node.bytes[static_cast<unsigned char>(m_line[at])])
                go(following, at + 1);
            return;
        case Node::Kind::LineStart:
            if (at == 0)
                go(following, at);
            return;
        case Node::Kind::LineEnd:
            if (at == m_lineEnd)
                go(following, at);
            return;
        case Node::Kind::Group: {
            const Rest inside{Rest::Kind::Sequence, &node.items, 0, -1, following};
            go(&inside, at);
            return;
        }
        case Node::Kind::ZeroOrMore:
            repeat(node.items, at, following);
            return;
        case Node::Kind::OneOrMore: {
            const Rest more{Rest::Kind::Repetition, &node.items, 0, -1, following};
            step(node.items.front(), at, &more);
            return;
        }
        }
    }

    // No further round, or one more.
    void repeat(const std::vector<Node>& repeated, int at, const Rest* following) {
        go(following, at);
        const Rest more{Rest::Kind::Repetition, &repeated, 0, at, following};
        step(repeated.front(), at, &more);
    }

    std::string_view m_line;
    int m_lineEnd;
    long& m_budget;
    std::bitset<ReferencePattern::kLongestLine + 1>* m_ends = nullptr;
};

} // namespace

ReferencePattern::ReferencePattern(std::string_view pattern, bool caseSensitive) {
    try {
        m_items = Parser(pattern, caseSensitive).parse();
    } catch (const ParseError& error) {
        m_errorPosition = error.position;
    }
}

std::optional<ReferencePattern::MatchTable>
ReferencePattern::matches(std::string_view line, int lineEnd, long& budget) const {
    MatchTable table(line.size());
    Walk walk(line, lineEnd, budget);
    for (int start = 0; start < lineEnd; ++start) {
        auto& ends = table[static_cast<std::size_t>(start)];
        if (!walk.run(m_items, start, ends))
            return std::nullopt;
        ends.reset(static_cast<std::size_t>(start));
    }
    return table;
}
