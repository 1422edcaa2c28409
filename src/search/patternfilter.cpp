#include "patternfilter.h"

#include <algorithm>

namespace {

// Node 0 stands before the first character of a line, where nothing has been read yet. Node 1 is
// where a scan goes once a match has ended: the answer is known, and every transition stays there.
constexpr int kLineStartNode = 0;
constexpr int kMatchedNode = 1;
constexpr int kUnknown = -1;
constexpr Pattern::Place kLineStart{true, false};
constexpr Pattern::Place kElsewhere{false, false};
constexpr Pattern::Place kLineEnd{false, true};
// Past this many nodes the automaton starts afresh, so memory stays bounded whatever the
// pattern; the time per character stays bounded by the pattern's size.
constexpr std::size_t kMaxNodes = 2000;

std::size_t entry(int node, unsigned char byte) {
    return static_cast<std::size_t>(node) * 256 + byte;
}

} // namespace

PatternFilter::PatternFilter(const Pattern& pattern, WordRule words)
    : m_pattern(pattern)
    , m_words(words) {
    using Kind = Pattern::State::Kind;
    const auto byteStates = [&](StateSet states) {
        std::erase_if(states, [&](int s) { return m_pattern.states()[s].kind != Kind::Byte; });
        return states;
    };
    // Matches that a new start reaches without reading are empty and do not count.
    m_startsAtLineStart = byteStates(closure({pattern.startState()}, kLineStart));
    m_startsElsewhere = byteStates(closure({pattern.startState()}, kElsewhere));
    restart();
}

// The line start node stands apart from the node of an empty set of states met later in a line,
// as only it lets a new start pass a circumflex.
void PatternFilter::restart() {
    m_nodes.assign(2, Node{});
    m_skips.assign(2, Skip{});
    m_matchesAtEnd = {false, true};
    m_transitions.assign(2 * 256, kUnknown);
    std::fill(m_transitions.begin() + 256, m_transitions.end(), kMatchedNode);
    m_index.clear();
    ++m_restarts;
}

PatternFilter::StateSet PatternFilter::closure(const StateSet& entries,
                                               Pattern::Place place) const {
    using Kind = Pattern::State::Kind;
    std::vector<bool> seen(m_pattern.states().size());
    StateSet pending = entries;
    StateSet leaves;
    while (!pending.empty()) {
        const int s = pending.back();
        pending.pop_back();
        if (seen[s])
            continue;
        seen[s] = true;
        const Pattern::State& state = m_pattern.states()[s];
        // A line start not met can never be passed later on; a line end may be, at the end.
        if (!state.moveOn(place, pending) && state.kind != Kind::LineStart)
            leaves.push_back(s);
    }
    std::sort(leaves.begin(), leaves.end());
    return leaves;
}

bool PatternFilter::holdsMatch(const StateSet& states) const {
    return std::any_of(states.begin(), states.end(), [&](int s) {
        return m_pattern.states()[s].kind == Pattern::State::Kind::Match;
    });
}

int PatternFilter::nodeFor(Node node) {
    StateSet key = node.states;
    key.push_back(-1 - (node.atWordStart ? 1 : 0) - (node.matchEnded ? 2 : 0));
    if (const auto known = m_index.find(key); known != m_index.end())
        return known->second;
    if (m_nodes.size() >= kMaxNodes)
        restart();
    m_matchesAtEnd.push_back(node.matchEnded || holdsMatch(closure(node.states, kLineEnd)));
    const int index = countOf(m_nodes);
    m_nodes.push_back(std::move(node));
    m_skips.emplace_back();
    m_transitions.resize(m_transitions.size() + 256, kUnknown);
    m_index.emplace(std::move(key), index);
    return index;
}

// The states after reading a byte: from every Byte state of the node and of a new start that
// takes the byte, on to the next states. A match that ends there settles the answer, or with
// whole words waits for what follows.
int PatternFilter::transition(int from, unsigned char byte) {
    using Kind = Pattern::State::Kind;
    const bool wholeWords = m_words == WordRule::WholeWords;
    const Node& node = m_nodes[from];
    StateSet entries;
    const auto take = [&](const StateSet& states) {
        for (const int s : states) {
            const Pattern::State& state = m_pattern.states()[s];
            if (state.kind == Kind::Byte && m_pattern.sets()[state.set][byte])
                entries.push_back(state.next);
        }
    };
    take(node.states);
    if (node.atWordStart)
        take(from == kLineStartNode ? m_startsAtLineStart : m_startsElsewhere);
    const bool ended = node.matchEnded && isDelimiter(byte);

    Node next;
    next.states = closure(entries, kElsewhere);
    next.matchEnded = holdsMatch(next.states);
    std::erase_if(next.states, [&](int s) { return m_pattern.states()[s].kind == Kind::Match; });
    next.atWordStart = !wholeWords || isDelimiter(byte);
    const unsigned restarts = m_restarts;
    const int to =
        ended || (next.matchEnded && !wholeWords) ? kMatchedNode : nodeFor(std::move(next));
    // A restart drops the node it came from; the transition is then simply not kept.
    if (m_restarts == restarts)
        m_transitions[entry(from, byte)] = to;
    return to;
}

// The bytes that move a node on, from all its transitions. Working them out adds at most 256 nodes;
// where that could start the automaton afresh, the node does without.
PatternFilter::Skip PatternFilter::skipFor(int node) {
    Skip skip;
    skip.kind = Skip::Kind::None;
    if (m_nodes.size() + 256 >= kMaxNodes)
        return skip;
    std::vector<unsigned char> leaving;
    std::vector<unsigned char> staying;
    for (int byte = 0; byte < 256; ++byte) {
        int to = m_transitions[entry(node, static_cast<unsigned char>(byte))];
        if (to == kUnknown)
            to = transition(node, static_cast<unsigned char>(byte));
        (to == node ? staying : leaving).push_back(static_cast<unsigned char>(byte));
    }
    const auto smallSet = [](const std::vector<unsigned char>& bytes) {
        SmallByteSet set;
        for (std::size_t i = 0; i < 4; ++i)
            set.bytes[i] = bytes[std::min(i, bytes.size() - 1)];
        return set;
    };
    if (!leaving.empty() && leaving.size() <= 4) {
        skip = {Skip::Kind::ToByteOf, smallSet(leaving)};
    } else if (std::all_of(leaving.begin(), leaving.end(), isDelimiter)) {
        skip.kind = Skip::Kind::ToDelimiter;
    } else if (!staying.empty() && staying.size() <= 4) {
        skip = {Skip::Kind::PastBytesOf, smallSet(staying)};
    }
    return skip;
}

std::size_t PatternFilter::skip(int node, std::string_view line, std::size_t from) {
    if (m_skips[node].kind == Skip::Kind::Unknown) {
        const Skip found = skipFor(node);
        m_skips[node] = found;
    }
    const Skip& skip = m_skips[node];
    std::size_t to = from;
    switch (skip.kind) {
    case Skip::Kind::ToByteOf:
        to = findByteOf(line, from, skip.bytes);
        break;
    case Skip::Kind::ToDelimiter:
        to = findDelimiter(line, from);
        break;
    case Skip::Kind::PastBytesOf:
        to = findByteNotOf(line, from, skip.bytes);
        break;
    case Skip::Kind::Unknown:
    case Skip::Kind::None:
        break;
    }
    return std::min(to, line.size());
}

bool PatternFilter::mayMatch(std::string_view line, int lineEnd) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t end = byteIndex(lineEnd);
    const std::string_view scanned = line.substr(0, end);
    const int* table = m_transitions.data();
    int node = kLineStartNode;
    for (std::size_t at = 0; at < end;) {
        const int next = table[entry(node, bytes[at])];
        if (next == node && m_skips[node].kind != Skip::Kind::None) {
            at = skip(node, scanned, at + 1);
            table = m_transitions.data();
            continue;
        }
        if (next == kUnknown) {
            node = transition(node, bytes[at]);
            table = m_transitions.data();
        } else {
            node = next;
        }
        if (node == kMatchedNode)
            return true;
        ++at;
    }
    return m_matchesAtEnd[node];
}
