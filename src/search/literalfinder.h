#pragma once

#include "search/casefold.h"
#include "search/searchoptions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How often a byte turns up in prose, on a rough scale where higher is more common. The finder
// looks for the rarest bytes of a needle first, so few places need a closer look.
int byteCommonness(unsigned char byte);
// How common the bytes are, together, that fold to a folded byte.
int foldedCommonness(unsigned char folded, CaseFolding folding);

// How far a block scan may go in checking candidates in full: it earns kCredit compared bytes for
// every place it moves past and spends one per byte it compares. When the balance runs out, the
// candidates cost more than the text and the scan goes on another way.
class VerifyBudget {
public:
    static constexpr std::ptrdiff_t kCredit = 8;

    explicit VerifyBudget(std::size_t place, std::size_t needleSize)
        : m_balance(static_cast<std::ptrdiff_t>(4 * needleSize + 256))
        , m_last(place) {}

    // Pays for comparing `cost` bytes at a place; false once the balance is spent.
    bool spend(std::size_t at, std::size_t cost) {
        const std::size_t moved = at > m_last ? at - m_last : m_last - at;
        m_balance +=
            kCredit * static_cast<std::ptrdiff_t>(moved) - static_cast<std::ptrdiff_t>(cost);
        m_last = at;
        return m_balance >= 0;
    }
    // Where a scan stopped for want of balance, before looking at the place.
    void stopAt(std::size_t place) { m_stop = place; }
    std::size_t stop() const { return m_stop; }
    bool stopped() const { return m_stop != std::string_view::npos; }

private:
    std::ptrdiff_t m_balance;
    std::size_t m_last;
    std::size_t m_stop = std::string_view::npos;
};

// Finds a run of bytes in a text at memory speed. It compares a block of candidate places at a
// time against the two rarest bytes of the needle (each in both cases when folding) and checks
// the whole needle only where both agree. A LiteralScan lists all places in turn.
class LiteralFinder {
public:
    LiteralFinder(std::string_view needle, CaseFolding folding);

    std::size_t size() const { return m_needle.size(); }

    // The first place at or after `from` where the needle lies wholly inside the text;
    // npos when there is none or the needle is empty.
    std::size_t findForward(std::string_view text, std::size_t from) const;
    // The last place before `before` where the needle lies wholly inside the text.
    std::size_t findBackward(std::string_view text, std::size_t before) const;

    static constexpr std::size_t npos = std::string_view::npos;

private:
    friend class LiteralScan;

    // One needle position that the block comparison looks at, with the text bytes that equal
    // the needle's byte there once folded (the same byte twice when it has no other case).
    struct Probe {
        std::size_t offset = 0;
        unsigned char bytes[2] = {0, 0};
    };
    Probe probeAt(std::size_t offset) const;
    bool isCandidate(std::size_t at, const unsigned char* base, VerifyBudget& budget) const;

    // The first place from `place` up to `end` (excluded), and the last place before `place`,
    // where the needle matches, comparing blocks of Width places; npos when there is none or
    // the budget ran out (it then tells where).
    template <std::size_t Width>
    std::size_t scanForward(const unsigned char* base, std::size_t place, std::size_t end,
                            VerifyBudget& budget) const;
    template <std::size_t Width>
    std::size_t scanBackward(const unsigned char* base, std::size_t place,
                             VerifyBudget& budget) const;
#if defined(__x86_64__)
    // The same with AVX2, chosen at run time where the processor has it.
    std::size_t scanForwardAvx2(const unsigned char* base, std::size_t place, std::size_t end,
                                VerifyBudget& budget) const;
    std::size_t scanBackwardAvx2(const unsigned char* base, std::size_t place,
                                 VerifyBudget& budget) const;
#endif
    std::size_t blockForward(std::string_view text, std::size_t from, VerifyBudget& budget) const;
    std::size_t blockBackward(std::string_view text, std::size_t before,
                              VerifyBudget& budget) const;

    std::string m_needle; // folded
    const FoldTable& m_fold;
    Probe m_first;
    Probe m_second;
};

// The places of a needle in a text one after another, forward or backward, each at a constant
// cost however the text and the needle repeat themselves: the block scan serves while its
// candidates are cheap to check, and Knuth-Morris-Pratt, which reads every byte once, takes over
// when they are not.
class LiteralScan {
public:
    // Forward, the places at or after `from`; backward, those before it.
    LiteralScan(const LiteralFinder& finder, std::string_view text, SearchDirection direction,
                std::size_t from);

    // The next place, or npos.
    std::size_t next();
    // Goes on from another place: forward, the places at or after it; backward, those before.
    void seek(std::size_t from);

private:
    std::size_t nextByBlocks();
    std::size_t nextByAutomaton();
    void startAutomaton(std::size_t from);
    unsigned char needleByte(std::size_t i) const;

    const LiteralFinder& m_finder;
    std::string_view m_text;
    bool m_forward;
    std::size_t m_place;
    VerifyBudget m_budget;
    // Once the automaton has taken over: the longest proper border of each prefix of the needle
    // (read backward when the scan goes backward), the next byte to read (backward, one past
    // it) and how much of the needle agrees so far.
    std::vector<std::size_t> m_borders;
    std::size_t m_read = 0;
    std::size_t m_agreed = 0;
};
