#pragma once

#include "commands/find/casefold.h"

#include <cstddef>
#include <string>
#include <string_view>

// How often a byte turns up in prose, on a rough scale where higher is more common. The finder
// looks for the rarest bytes of a needle first, so few places need a closer look.
int byteCommonness(unsigned char byte);
// How common the bytes are, together, that fold to a folded byte.
int foldedCommonness(unsigned char folded, CaseFolding folding);

// Finds a run of bytes in a text at memory speed. It compares a block of candidate places at a
// time against the two rarest bytes of the needle (each in both cases when folding) and checks
// the whole needle only where both agree.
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
    // One needle position that the block comparison looks at, with the text bytes that equal
    // the needle's byte there once folded (the same byte twice when it has no other case).
    struct Probe {
        std::size_t offset = 0;
        unsigned char bytes[2] = {0, 0};
    };
    Probe probeAt(std::size_t offset) const;
    bool matchesAt(const unsigned char* at) const;

    // The first place from `place` up to `end` (excluded), and the last place before `place`,
    // where the needle matches, comparing blocks of Width places.
    template <std::size_t Width>
    std::size_t scanForward(const unsigned char* base, std::size_t place, std::size_t end) const;
    template <std::size_t Width>
    std::size_t scanBackward(const unsigned char* base, std::size_t place) const;
#if defined(__x86_64__)
    // The same with AVX2, chosen at run time where the processor has it.
    std::size_t scanForwardAvx2(const unsigned char* base, std::size_t place,
                                std::size_t end) const;
    std::size_t scanBackwardAvx2(const unsigned char* base, std::size_t place) const;
#endif

    std::string m_needle; // folded
    const FoldTable& m_fold;
    Probe m_first;
    Probe m_second;
};
