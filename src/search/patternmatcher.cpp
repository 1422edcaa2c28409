#include "patternmatcher.h"

#include <algorithm>

PatternMatcher::PatternMatcher(const Pattern& pattern)
    : m_pattern(pattern)
    , m_visited(pattern.states().size()) {
    for (Threads* threads : {&m_current, &m_next}) {
        threads->starts.resize(pattern.states().size());
        threads->marks.resize(pattern.states().size());
    }
}

// Marks of an older generation count as unset; when the counter wraps round, they are cleared.
unsigned PatternMatcher::nextGeneration() {
    if (++m_generation == 0) {
        for (std::vector<unsigned>* marks : {&m_current.marks, &m_next.marks, &m_visited})
            std::fill(marks->begin(), marks->end(), 0u);
        ++m_generation;
    }
    return m_generation;
}

void PatternMatcher::reset(Threads& threads) {
    threads.states.clear();
    threads.generation = nextGeneration();
}

// A state taken by an earlier thread stops the walk: that thread is preferred. A later start
// (Claim::Better) walks on through taken states and takes the Byte states over, keeping its own
// record of where it has been.
void PatternMatcher::follow(Threads& threads, int state, int start, int position, int lineEnd,
                            Claim claim) {
    using Kind = Pattern::State::Kind;
    const unsigned visit = claim == Claim::Better ? nextGeneration() : 0;
    m_pending.push_back(state);
    while (!m_pending.empty()) {
        const int index = m_pending.back();
        m_pending.pop_back();
        const Pattern::State& current = m_pattern.states()[index];
        // An empty match is no match; a thread that has consumed nothing never takes Match.
        if (current.kind == Kind::Match && start == position)
            continue;
        const bool taken = threads.marks[index] == threads.generation;
        if (claim == Claim::Better) {
            if (m_visited[index] == visit)
                continue;
            m_visited[index] = visit;
        } else if (taken) {
            continue;
        }
        threads.marks[index] = threads.generation;
        if (current.kind == Kind::Byte) {
            if (!taken)
                threads.states.push_back(index);
            threads.starts[index] = start;
        } else if (current.kind == Kind::Match) {
            if (!taken) {
                threads.states.push_back(index);
                threads.starts[index] = start;
            }
        } else {
            current.moveOn({position == 0, position == lineEnd}, m_pending);
        }
    }
}

// The threads are kept in the order of preference of their starts, and the first thread to reach
// a state keeps it. Forward, earlier starts are preferred: threads carried on come first and a
// new start joins last; once a match is known no later start is pursued. Backward, later starts
// are preferred: a new start joins after the carried threads but takes their states over and
// moves to the front; the scan goes on to the end of the limits.
std::optional<LineMatch> PatternMatcher::find(std::string_view line, int lineEnd,
                                              const MatchLimits& limits, SearchDirection direction,
                                              WordRule words) {
    const bool forward = direction == SearchDirection::Forward;
    const int end = std::min(limits.lastEnd, lineEnd);
    if (limits.firstStart > limits.lastStart || limits.firstStart >= end)
        return std::nullopt;

    std::optional<LineMatch> best;
    const auto startAt = [&](Threads& threads, int position) {
        if (position < limits.firstStart || position > limits.lastStart || (forward && best))
            return;
        if (words == WordRule::WholeWords && !startsWord(line, position))
            return;
        follow(threads, m_pattern.startState(), position, position, lineEnd,
               forward ? Claim::IfFree : Claim::Better);
        if (!forward)
            std::stable_partition(threads.states.begin(), threads.states.end(),
                                  [&](int state) { return threads.starts[state] == position; });
    };
    const auto isBetter = [&](LineMatch match) {
        if (!best || match.start == best->start)
            return !best || match.end > best->end;
        return forward ? match.start < best->start : match.start > best->start;
    };

    reset(m_current);
    startAt(m_current, limits.firstStart);
    for (int position = limits.firstStart;; ++position) {
        for (const int state : m_current.states) {
            if (m_pattern.states()[state].kind != Pattern::State::Kind::Match)
                continue;
            const LineMatch match{m_current.starts[state], position};
            const bool wordEnds = words == WordRule::AnyText || endsWord(line, position);
            if (wordEnds && isBetter(match))
                best = match;
        }
        const bool noMoreStarts = position >= limits.lastStart || (forward && best);
        if (position >= end || (m_current.states.empty() && noMoreStarts))
            break;

        const auto byte = static_cast<unsigned char>(line[byteIndex(position)]);
        reset(m_next);
        for (const int state : m_current.states) {
            const Pattern::State& current = m_pattern.states()[state];
            const int start = m_current.starts[state];
            if (current.kind != Pattern::State::Kind::Byte || !m_pattern.sets()[current.set][byte])
                continue;
            if (forward && best && start > best->start)
                continue;
            follow(m_next, current.next, start, position + 1, lineEnd, Claim::IfFree);
        }
        startAt(m_next, position + 1);
        std::swap(m_current, m_next);
    }
    return best;
}
