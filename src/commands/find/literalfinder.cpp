/*
 * Searches bytes for a needle, forwards or backwards, with optional case folding. The constructor
 * folds the needle and picks its two rarest positions as probes. A search then clamps its range to
 * the places where the needle fits, picks a vector width for the processor, and tests four blocks
 * at once against the probes. Only places where both probes agree go on to matchesAt, which
 * decides. The strides leave a remainder shorter than one stride, which is checked place by place,
 * so no load reaches outside the text.
 */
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

} // namespace

// Letters are graded by their index in the frequency table, which holds all 26, so find always
// succeeds. Lower case runs from 240 for 'e' down to 240 - 4 * 25 = 140 for 'z', capitals from 150
// down to 100.
int byteCommonness(unsigned char byte) {
    if (byte == ' ')
        return 255;
    if (byte >= 'a' && byte <= 'z')
        return 240 - 4 * static_cast<int>(kLettersByFrequency.find(static_cast<char>(byte)));
    if (byte >= 'A' && byte <= 'Z')
        return 150 - 2 * static_cast<int>(kLettersByFrequency.find(static_cast<char>(byte + 32)));
    if (byte == '\r' || byte == '\n' || byte == ',' || byte == '.')
        return 190;
    if (byte >= '0' && byte <= '9')
        return 100;
    if (byte > ' ' && byte < 0x7F)
        return 110;
    return byte >= 0x80 ? 60 : 10;
}

// Sums over every byte with this folded value, because each of them makes a place a candidate.
// Where 'e' and 'E' fold together the result is 240 + 150 = 390.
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
    // The probes stay unset for an empty needle; both searches return npos before they would use
    // them.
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
    // Starts from a position other than the rarest one, so the loop below compares against a valid
    // choice. If "the" folds to itself with no other case, its grades are 236, 212 and 240, which
    // makes 'h' the rarest and 't' the second. A needle of one byte has no other position, and
    // both probes then look at offset 0.
    std::size_t second = rarest == 0 ? m_needle.size() - 1 : 0;
    for (std::size_t i = 0; i < m_needle.size(); ++i)
        if (i != rarest && commonness[i] < commonness[second])
            second = i;
    m_first = probeAt(rarest);
    m_second = probeAt(second);
}

// Searches the fold table backwards for the text bytes that fold to the needle's byte. It stops at
// two, so the scans rely on no more than two bytes sharing a folded value.
LiteralFinder::Probe LiteralFinder::probeAt(std::size_t offset) const {
    Probe probe;
    probe.offset = offset;
    const unsigned char folded = static_cast<unsigned char>(m_needle[offset]);
    int found = 0;
    for (int byte = 0; byte < 256 && found < 2; ++byte)
        if (m_fold[byte] == folded)
            probe.bytes[found++] = static_cast<unsigned char>(byte);
    // Left at 0, the second byte would make every NUL in the text agree with this probe.
    if (found == 1)
        probe.bytes[1] = probe.bytes[0];
    return probe;
}

// Reads as many bytes as the needle has without checking bounds, so callers may pass only places
// where the whole needle fits. The needle is folded already; only the text is folded here.
bool LiteralFinder::matchesAt(const unsigned char* at) const {
    for (std::size_t i = 0; i < m_needle.size(); ++i)
        if (m_fold[at[i]] != static_cast<unsigned char>(m_needle[i]))
            return false;
    return true;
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
        // memcpy allows loads from unaligned addresses. The last byte read is at start + offset +
        // Width - 1, which stays inside the text as long as the block's last place is one where
        // the needle fits.
        std::memcpy(&atA, start + a.offset, Width);
        std::memcpy(&atB, start + b.offset, Width);
        // Each comparison yields 0xFF or 0 per byte. Or-ing into found lets anyInStride gather
        // four blocks in one vector, which tells that there is a candidate but not in which block.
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
// The processor is asked on the first call only; the static keeps the answer.
bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

template <std::size_t Width>
[[gnu::always_inline]] inline std::size_t
LiteralFinder::scanForward(const unsigned char* base, std::size_t place, std::size_t end) const {
    using B = Blocks<Width>;
    // The first test guards the subtraction: a start beyond end would wrap round to a huge
    // unsigned distance.
    for (; place < end && end - place >= B::kStride; place += B::kStride) {
        if (!B::anyInStride(base + place, m_first, m_second))
            continue;
        for (std::size_t block = place; block < place + B::kStride; block += Width) {
            const typename B::Words words = B::candidates(base + block, m_first, m_second);
            for (std::size_t w = 0; w < words.size(); ++w)
                for (std::uint64_t bits = words[w]; bits != 0;) {
                    // On these little-endian targets the lowest byte of a word is the earliest
                    // place. With bits 0xFF0000, 16 trailing zeros give lane 2; in word 1 of the
                    // block at 64 that is place 64 + 8 + 2 = 74.
                    const int lane = std::countr_zero(bits) / 8;
                    const std::size_t at = block + 8 * w + static_cast<std::size_t>(lane);
                    if (matchesAt(base + at))
                        return at;
                    // Drops the rejected lane, so the loop moves on to the next candidate and ends
                    // when none is left.
                    bits &= ~(std::uint64_t(0xFF) << (8 * lane));
                }
        }
    }
    for (; place < end; ++place)
        if (matchesAt(base + place))
            return place;
    return npos;
}

template <std::size_t Width>
[[gnu::always_inline]] inline std::size_t LiteralFinder::scanBackward(const unsigned char* base,
                                                                      std::size_t place) const {
    using B = Blocks<Width>;
    // Mirrors scanForward: strides are taken off the end, and blocks, words and lanes are visited
    // from the highest down, so the first match found is the last in the text.
    while (place >= B::kStride) {
        place -= B::kStride;
        if (!B::anyInStride(base + place, m_first, m_second))
            continue;
        for (std::size_t block = place + B::kStride; block > place;) {
            block -= Width;
            const typename B::Words words = B::candidates(base + block, m_first, m_second);
            for (std::size_t w = words.size(); w-- > 0;)
                for (std::uint64_t bits = words[w]; bits != 0;) {
                    // The highest set bit marks the latest place: 0xFF0000 has 40 leading zeros,
                    // and (63 - 40) / 8 gives lane 2.
                    const int lane = (63 - std::countl_zero(bits)) / 8;
                    const std::size_t at = block + 8 * w + static_cast<std::size_t>(lane);
                    if (matchesAt(base + at))
                        return at;
                    bits &= ~(std::uint64_t(0xFF) << (8 * lane));
                }
        }
    }
    // The place passed in is excluded, hence the decrement before the comparison.
    while (place > 0)
        if (matchesAt(base + --place))
            return place;
    return npos;
}

#if defined(__x86_64__)
// May be called only after hasAvx2 returned true. The forced inlining compiles the template body
// under this function's AVX2 target.
[[gnu::target("avx2")]] std::size_t LiteralFinder::scanForwardAvx2(const unsigned char* base,
                                                                   std::size_t place,
                                                                   std::size_t end) const {
    return scanForward<32>(base, place, end);
}

[[gnu::target("avx2")]] std::size_t LiteralFinder::scanBackwardAvx2(const unsigned char* base,
                                                                    std::size_t place) const {
    return scanBackward<32>(base, place);
}
#endif

std::size_t LiteralFinder::findForward(std::string_view text, std::size_t from) const {
    const std::size_t length = m_needle.size();
    if (length == 0 || text.size() < length)
        return npos;
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    // The size check above keeps this from wrapping. A text of 10 bytes and a needle of 3 give end
    // 8, so places 0 to 7 are tried.
    const std::size_t end = text.size() - length + 1; // the places where the needle fits
#if defined(__x86_64__)
    if (hasAvx2())
        return scanForwardAvx2(base, from, end);
#endif
    return scanForward<16>(base, from, end);
}

std::size_t LiteralFinder::findBackward(std::string_view text, std::size_t before) const {
    const std::size_t length = m_needle.size();
    if (length == 0 || text.size() < length)
        return npos;
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    // Clamping lets a caller pass any large value, npos included, to search from the end of the
    // text. Passing the last match's place finds the one before it, which may overlap it.
    const std::size_t place = std::min(before, text.size() - length + 1);
#if defined(__x86_64__)
    if (hasAvx2())
        return scanBackwardAvx2(base, place);
#endif
    return scanBackward<16>(base, place);
}
