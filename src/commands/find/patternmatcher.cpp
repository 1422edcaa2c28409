/*
 * Scans a line once from left to right, holding the set of automaton states alive at each position
 * together with the start of the match each belongs to. find() alternates between two such sets:
 * it checks the current one for finished matches, then moves its states over one byte into the
 * next and swaps. follow() fills a set, and the first thread to reach a state keeps it, so the
 * order of its calls decides which start survives. reset() must come before a set is filled again.
 */
#include "patternmatcher.h"

#include <algorithm>

PatternMatcher::PatternMatcher(const Pattern& pattern)
    : m_pattern(pattern) {
    // States are indices into the pattern, so one slot each is enough for any line. The marks
    // begin at 0, a generation reset() never hands out.
    for (Threads* threads : {&m_current, &m_next}) {
        threads->starts.resize(pattern.states().size());
        threads->marks.resize(pattern.states().size());
    }
}

// A new generation number empties the marks without touching them. The starts need no clearing, as
// they are read only for states in the list.
void PatternMatcher::reset(Threads& threads) {
    threads.states.clear();
    threads.generation = ++m_generation;
    if (m_generation == 0) { // wrapped around: old marks could pass for new ones
        std::fill(m_current.marks.begin(), m_current.marks.end(), 0u);
        std::fill(m_next.marks.begin(), m_next.marks.end(), 0u);
        threads.generation = ++m_generation;
    }
}

// An explicit stack replaces recursion, and it is empty again on return. The marks also end loops
// that consume nothing, since a state met twice in a generation is dropped.
void PatternMatcher::follow(Threads& threads, int state, int start, int position, int lineEnd) {
    using Kind = Pattern::State::Kind;
    m_pending.push_back(state);
    while (!m_pending.empty()) {
        const int s = m_pending.back();
        m_pending.pop_back();
        const auto index = static_cast<std::size_t>(s);
        if (threads.marks[index] == threads.generation)
            continue;
        threads.marks[index] = threads.generation;
        const Pattern::State& current = m_pattern.states()[index];
        switch (current.kind) {
        case Kind::Split:
            // Pushed first, so popped last: everything behind `next` is explored before the
            // alternative.
            m_pending.push_back(current.alternative);
            m_pending.push_back(current.next);
            break;
        case Kind::Jump:
            m_pending.push_back(current.next);
            break;
        case Kind::LineStart:
            if (position == 0)
                m_pending.push_back(current.next);
            break;
        case Kind::LineEnd:
            if (position == lineEnd)
                m_pending.push_back(current.next);
            break;
        case Kind::Byte:
        case Kind::Match:
            threads.states.push_back(s);
            threads.starts[index] = start;
            break;
        }
    }
}

// Forward, earlier starts are preferred: the threads carried on come first and a new start joins
// last, and once a match is known no later start is pursued. Backward, later starts are preferred:
// a new start joins first, and the scan goes on to the end of the limits.
std::optional<LineMatch> PatternMatcher::find(std::string_view line, int lineEnd,
                                              const MatchLimits& limits, SearchDirection direction,
                                              WordRule words) {
    const bool forward = direction == SearchDirection::Forward;
    const int end = std::min(limits.lastEnd, lineEnd);
    // A match needs at least one character, so a start at or past the end cannot give one.
    if (limits.firstStart > limits.lastStart || limits.firstStart >= end)
        return std::nullopt;

    std::optional<LineMatch> best;
    const auto startAt = [&](Threads& threads, int position) {
        if (position < limits.firstStart || position > limits.lastStart || (forward && best))
            return;
        if (words == WordRule::WholeWords && !startsWord(line, position))
            return;
        follow(threads, m_pattern.startState(), position, position, lineEnd);
    };
    // With 3-5 as the best, 3-7 replaces it in either direction, 2-8 only forward and 4-6 only
    // backward.
    const auto isBetter = [&](LineMatch match) {
        if (!best || match.start == best->start)
            return !best || match.end > best->end;
        return forward ? match.start < best->start : match.start > best->start;
    };

    reset(m_current);
    startAt(m_current, limits.firstStart);
    for (int position = limits.firstStart;; ++position) {
        for (const int state : m_current.states) {
            const auto index = static_cast<std::size_t>(state);
            if (m_pattern.states()[index].kind != Pattern::State::Kind::Match)
                continue;
            const LineMatch match{m_current.starts[index], position};
            // A match that ends inside a word is passed over, but its thread runs on and may still
            // end at a word's edge.
            const bool wordEnds = words == WordRule::AnyText || endsWord(line, position);
            if (match.end > match.start && wordEnds && isBetter(match))
                best = match;
        }
        const bool noMoreStarts = position >= limits.lastStart || (forward && best);
        // Tested after the matches, so one ending exactly at `end` counts, and before the byte
        // there is read.
        if (position >= end || (m_current.states.empty() && noMoreStarts))
            break;

        const auto byte = static_cast<unsigned char>(line[static_cast<std::size_t>(position)]);
        reset(m_next);
        // For one or more "a" in "baab", the start at 2 takes the Byte state before the thread
        // from 1 gets there, so the result is 2-3. Forward the thread from 1 comes first and grows
        // to 1-3.
        if (!forward)
            startAt(m_next, position + 1);
        for (const int state : m_current.states) {
            const auto index = static_cast<std::size_t>(state);
            const Pattern::State& current = m_pattern.states()[index];
            const int start = m_current.starts[index];
            if (current.kind != Pattern::State::Kind::Byte ||
                !m_pattern.sets()[static_cast<std::size_t>(current.set)][byte])
                continue;
            // Threads with the best match's own start go on, as they may lengthen it, and earlier
            // ones may still replace it.
            if (forward && best && start > best->start)
                continue;
            follow(m_next, current.next, start, position + 1, lineEnd);
        }
        if (forward)
            startAt(m_next, position + 1);
        std::swap(m_current, m_next);
    }
    return best;
}
