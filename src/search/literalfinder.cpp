#include "literalfinder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Letters by how often they occur in English, most common first.
constexpr std::string_view kLettersByFrequency = "etaoinshrdlcumwfgypbvkjxqz";

int frequencyRank(char letter) {
    return static_cast<int>(kLettersByFrequency.find(letter));
}

} // namespace

// Rough ranks for English prose in the book's code page, not measured frequencies: the finder
// only compares them, alone or summed over the bytes that fold together (a case-blind "e" is "e"
// and "E"), so what matters is their order, and that a letter's two cases together keep the
// place of the lower-case letter, which both steps below see to. Blanks come first; lower-case
// letters follow in the order of their frequency, 4 apart so that the 26 of them span 240 to 140,
// with line breaks, commas and full stops about as common as "c" or "u"; capitals, far rarer than
// their lower-case letters, span 150 to 100, 2 apart, about level with digits and other
// punctuation; then the code page's upper half (accented letters, typographic quotes); control
// characters hardly ever occur.
int byteCommonness(unsigned char byte) {
    if (byte == ' ')
        return 255;
    if (byte >= 'a' && byte <= 'z')
        return 240 - 4 * frequencyRank(static_cast<char>(byte));
    if (byte >= 'A' && byte <= 'Z')
        return 150 - 2 * frequencyRank(static_cast<char>(byte + 32));
    if (byte == '\r' || byte == '\n' || byte == ',' || byte == '.')
        return 190;
    if (byte >= '0' && byte <= '9')
        return 100;
    if (byte > ' ' && byte < 0x7F)
        return 110;
    return byte >= 0x80 ? 60 : 10;
}

int foldedCommonness(unsigned char folded, CaseFolding folding) {
    const FoldTable& fold = foldTable(folding);
    int commonness = 0;
    for (int byte = 0; byte < 256; ++byte)
        if (fold[byte] == folded)
            commonness += byteCommonness(static_cast<unsigned char>(byte));
    return commonness;
}

LiteralFinder::LiteralFinder(std::string_view needle, CaseFolding folding)
    : m_fold(foldTable(folding)) {
    m_needle.reserve(needle.size());
    for (const char c : needle)
        m_needle.push_back(static_cast<char>(m_fold[static_cast<unsigned char>(c)]));
    if (m_needle.empty())
        return;

    // The block comparison looks at the two rarest positions.
    std::vector<int> commonness;
    for (const char c : m_needle)
        commonness.push_back(foldedCommonness(static_cast<unsigned char>(c), folding));
    std::size_t rarest = 0;
    for (std::size_t i = 1; i < m_needle.size(); ++i)
        if (commonness[i] < commonness[rarest])
            rarest = i;
    std::size_t second = rarest == 0 ? m_needle.size() - 1 : 0;
    for (std::size_t i = 0; i < m_needle.size(); ++i)
        if (i != rarest && commonness[i] < commonness[second])
            second = i;
    m_first = probeAt(rarest);
    m_second = probeAt(second);
}

LiteralFinder::Probe LiteralFinder::probeAt(std::size_t offset) const {
    Probe probe;
    probe.offset = offset;
    const unsigned char folded = static_cast<unsigned char>(m_needle[offset]);
    int found = 0;
    for (int byte = 0; byte < 256 && found < 2; ++byte)
        if (m_fold[byte] == folded)
            probe.bytes[found++] = static_cast<unsigned char>(byte);
    if (found == 1)
        probe.bytes[1] = probe.bytes[0];
    return probe;
}

// Whether the whole needle lies at a place. A place that would overdraw the budget is left
// unchecked: it then counts as found, with the budget telling where the scan stopped.
bool LiteralFinder::isCandidate(std::size_t at, const unsigned char* base,
                                VerifyBudget& budget) const {
    std::size_t agreed = 0;
    while (agreed < m_needle.size() &&
           m_fold[base[at + agreed]] == static_cast<unsigned char>(m_needle[agreed]))
        ++agreed;
    const bool matches = agreed == m_needle.size();
    if (!budget.spend(at, matches ? agreed : agreed + 1) && !matches) {
        budget.stopAt(at);
        return true;
    }
    return matches;
}

namespace {

// Blocks of places compared at once. The compiler turns the vector operations into SIMD
// instructions: 16 bytes is plain x86-64 (SSE2) or NEON; 32 bytes is AVX2. The scans look at four
// blocks per step and at single blocks only where the four hold a candidate.
template <std::size_t Width> struct Blocks {
    typedef unsigned char Bytes __attribute__((vector_size(Width)));
    // One 0xFF byte per place where both probes agree, read as words; vectors stay inside the
    // functions, so no SIMD register crosses a call.
    using Words = std::array<std::uint64_t, Width / 8>;
    static constexpr std::size_t kStride = 4 * Width;

    // Adds the places of the block at `start` where both probes agree.
    template <typename Probe>
    [[gnu::always_inline]] static inline void addHits(Bytes& found, const unsigned char* start,
                                                      const Probe& a, const Probe& b) {
        Bytes atA;
        Bytes atB;
        std::memcpy(&atA, start + a.offset, Width);
        std::memcpy(&atB, start + b.offset, Width);
        found |= ((atA == a.bytes[0]) | (atA == a.bytes[1])) &
                 ((atB == b.bytes[0]) | (atB == b.bytes[1]));
    }

    template <typename Probe>
    [[gnu::always_inline]] static inline Words candidates(const unsigned char* start,
                                                          const Probe& a, const Probe& b) {
        Bytes found = {};
        addHits(found, start, a, b);
        Words words;
        std::memcpy(words.data(), &found, Width);
        return words;
    }

    template <typename Probe>
    [[gnu::always_inline]] static inline bool anyInStride(const unsigned char* start,
                                                          const Probe& a, const Probe& b) {
        Bytes found = {};
        for (std::size_t block = 0; block < kStride; block += Width)
            addHits(found, start + block, a, b);
        Words words;
        std::memcpy(words.data(), &found, Width);
        std::uint64_t all = 0;
        for (const std::uint64_t word : words)
            all |= word;
        return all != 0;
    }
};

#if defined(__x86_64__)
bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

template <std::size_t Width>
[[gnu::always_inline]] inline std::size_t
LiteralFinder::scanForward(const unsigned char* base, std::size_t place, std::size_t end,
                           VerifyBudget& budget) const {
    using B = Blocks<Width>;
    for (; place < end && end - place >= B::kStride; place += B::kStride) {
        if (!B::anyInStride(base + place, m_first, m_second))
            continue;
        for (std::size_t block = place; block < place + B::kStride; block += Width) {
            const typename B::Words words = B::candidates(base + block, m_first, m_second);
            for (std::size_t w = 0; w < words.size(); ++w)
                for (std::uint64_t bits = words[w]; bits != 0;) {
                    const std::size_t lane = std::countr_zero(bits) / 8;
                    const std::size_t at = block + 8 * w + lane;
                    if (isCandidate(at, base, budget))
                        return budget.stopped() ? npos : at;
                    bits &= ~(std::uint64_t(0xFF) << (8 * lane));
                }
        }
    }
    for (; place < end; ++place)
        if (isCandidate(place, base, budget))
            return budget.stopped() ? npos : place;
    return npos;
}

template <std::size_t Width>
[[gnu::always_inline]] inline std::size_t LiteralFinder::scanBackward(const unsigned char* base,
                                                                      std::size_t place,
                                                                      VerifyBudget& budget) const {
    using B = Blocks<Width>;
    while (place >= B::kStride) {
        place -= B::kStride;
        if (!B::anyInStride(base + place, m_first, m_second))
            continue;
        for (std::size_t block = place + B::kStride; block > place;) {
            block -= Width;
            const typename B::Words words = B::candidates(base + block, m_first, m_second);
            for (std::size_t w = words.size(); w-- > 0;)
                for (std::uint64_t bits = words[w]; bits != 0;) {
                    const std::size_t lane = (63 - std::countl_zero(bits)) / 8;
                    const std::size_t at = block + 8 * w + lane;
                    if (isCandidate(at, base, budget))
                        return budget.stopped() ? npos : at;
                    bits &= ~(std::uint64_t(0xFF) << (8 * lane));
                }
        }
    }
    while (place > 0)
        if (--place, isCandidate(place, base, budget))
            return budget.stopped() ? npos : place;
    return npos;
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] std::size_t LiteralFinder::scanForwardAvx2(const unsigned char* base,
                                                                   std::size_t place,
                                                                   std::size_t end,
                                                                   VerifyBudget& budget) const {
    return scanForward<32>(base, place, end, budget);
}

[[gnu::target("avx2")]] std::size_t LiteralFinder::scanBackwardAvx2(const unsigned char* base,
                                                                    std::size_t place,
                                                                    VerifyBudget& budget) const {
    return scanBackward<32>(base, place, budget);
}
#endif

std::size_t LiteralFinder::blockForward(std::string_view text, std::size_t from,
                                        VerifyBudget& budget) const {
    const std::size_t length = m_needle.size();
    if (length == 0 || text.size() < length)
        return npos;
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t end = text.size() - length + 1; // the places where the needle fits
#if defined(__x86_64__)
    if (hasAvx2())
        return scanForwardAvx2(base, from, end, budget);
#endif
    return scanForward<16>(base, from, end, budget);
}

std::size_t LiteralFinder::blockBackward(std::string_view text, std::size_t before,
                                         VerifyBudget& budget) const {
    const std::size_t length = m_needle.size();
    if (length == 0 || text.size() < length)
        return npos;
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t place = std::min(before, text.size() - length + 1);
#if defined(__x86_64__)
    if (hasAvx2())
        return scanBackwardAvx2(base, place, budget);
#endif
    return scanBackward<16>(base, place, budget);
}

std::size_t LiteralFinder::findForward(std::string_view text, std::size_t from) const {
    return LiteralScan(*this, text, SearchDirection::Forward, from).next();
}

std::size_t LiteralFinder::findBackward(std::string_view text, std::size_t before) const {
    return LiteralScan(*this, text, SearchDirection::Backward, before).next();
}

LiteralScan::LiteralScan(const LiteralFinder& finder, std::string_view text,
                         SearchDirection direction, std::size_t from)
    : m_finder(finder)
    , m_text(text)
    , m_forward(direction == SearchDirection::Forward)
    , m_place(from)
    , m_budget(from, finder.size()) {}

std::size_t LiteralScan::next() {
    return m_borders.empty() ? nextByBlocks() : nextByAutomaton();
}

void LiteralScan::seek(std::size_t from) {
    if (m_borders.empty())
        m_place = from;
    else
        startAutomaton(from);
}

std::size_t LiteralScan::nextByBlocks() {
    const std::size_t size = m_finder.size();
    if (size == 0 || (m_forward ? m_place > m_text.size() : m_place == 0))
        return LiteralFinder::npos;
    const std::size_t hit = m_forward ? m_finder.blockForward(m_text, m_place, m_budget)
                                      : m_finder.blockBackward(m_text, m_place, m_budget);
    if (m_budget.stopped()) {
        // Forward, the places before the stop are done; backward, those after it.
        m_borders.assign(size, 0);
        for (std::size_t i = 1, border = 0; i < size; ++i) {
            while (border > 0 && needleByte(i) != needleByte(border))
                border = m_borders[border - 1];
            if (needleByte(i) == needleByte(border))
                ++border;
            m_borders[i] = border;
        }
        startAutomaton(m_forward ? m_budget.stop() : m_budget.stop() + 1);
        return nextByAutomaton();
    }
    if (hit == LiteralFinder::npos)
        m_place = m_forward ? m_text.size() + 1 : 0;
    else
        m_place = m_forward ? hit + 1 : hit;
    return hit;
}

void LiteralScan::startAutomaton(std::size_t from) {
    m_agreed = 0;
    m_read = m_forward ? from : std::min(from + m_finder.size() - 1, m_text.size());
}

// Backward, the automaton reads the needle from its end.
unsigned char LiteralScan::needleByte(std::size_t i) const {
    const std::string& needle = m_finder.m_needle;
    return static_cast<unsigned char>(m_forward ? needle[i] : needle[needle.size() - 1 - i]);
}

std::size_t LiteralScan::nextByAutomaton() {
    const std::size_t size = m_finder.size();
    const FoldTable& fold = m_finder.m_fold;
    const auto* base = reinterpret_cast<const unsigned char*>(m_text.data());
    while (m_forward ? m_read < m_text.size() : m_read > 0) {
        const unsigned char byte = fold[base[m_forward ? m_read++ : --m_read]];
        while (m_agreed > 0 && needleByte(m_agreed) != byte)
            m_agreed = m_borders[m_agreed - 1];
        if (needleByte(m_agreed) == byte)
            ++m_agreed;
        if (m_agreed == size) {
            m_agreed = m_borders[size - 1];
            return m_forward ? m_read - size : m_read;
        }
    }
    return LiteralFinder::npos;
}
