/*
 * Finds the first or last byte of a text that passes a test, 16 bytes at a time and the remainder
 * singly. Each public function hands scanForward() or scanBackward() a block test and a byte test,
 * which must agree on every byte value. Blocks are loaded only where 16 bytes remain, so no read
 * leaves the text.
 */
#include "bytescan.h"

#include "search/casefold.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

typedef unsigned char Block __attribute__((vector_size(16)));
constexpr std::size_t kWidth = 16;

// One 0xFF byte per place of the block that passes the test, as two words.
struct Lanes {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool any() const { return (low | high) != 0; }
    std::size_t first() const {
        // With only byte 10 marked, low is 0 and high has 16 zero bits below the mark: 8 + 16 / 8
        // = 10. With no mark the result would be 16, so any() has to be asked first. Byte 0 must
        // be the lowest of its word, as on little-endian machines.
        return low != 0 ? std::countr_zero(low) / 8 : 8 + std::countr_zero(high) / 8;
    }
    std::size_t last() const {
        // Byte 10 alone leaves 40 zero bits above its mark in high: 15 - 40 / 8 = 10.
        return high != 0 ? 15 - std::countl_zero(high) / 8 : 7 - std::countl_zero(low) / 8;
    }
};

template <typename Test> Lanes lanesOf(const unsigned char* at, const Test& test) {
    Block block;
    std::memcpy(&block, at, kWidth);
    const auto passed = test(block);
    Lanes lanes;
    std::memcpy(&lanes.low, &passed, 8);
    std::memcpy(&lanes.high, reinterpret_cast<const char*>(&passed) + 8, 8);
    return lanes;
}

template <typename Test, typename ByteTest>
std::size_t scanForward(std::string_view text, std::size_t from, const Test& test,
                        const ByteTest& byteTest) {
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t place = from;
    // The first condition keeps the subtraction from wrapping when `from` lies past the end.
    for (; place < text.size() && text.size() - place >= kWidth; place += kWidth)
        if (const Lanes lanes = lanesOf(base + place, test); lanes.any())
            return place + lanes.first();
    for (; place < text.size(); ++place)
        if (byteTest(base[place]))
            return place;
    return kNoByte;
}

template <typename Test, typename ByteTest>
std::size_t scanBackward(std::string_view text, std::size_t before, const Test& test,
                         const ByteTest& byteTest) {
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t place = std::min(before, text.size());
    // For 40 bytes the blocks start at 24 and 8, then bytes 7 to 0 are tested singly.
    for (; place >= kWidth; place -= kWidth)
        if (const Lanes lanes = lanesOf(base + place - kWidth, test); lanes.any())
            return place - kWidth + lanes.last();
    while (place > 0)
        if (byteTest(base[--place]))
            return place;
    return kNoByte;
}

// The returned test refers to the set, which must outlive it. A slot left at 0 would match zero
// bytes.
auto inSet(const SmallByteSet& set) {
    return [&set](const Block& block) {
        return (block == set.bytes[0]) | (block == set.bytes[1]) | (block == set.bytes[2]) |
               (block == set.bytes[3]);
    };
}

auto byteInSet(const SmallByteSet& set) {
    return [&set](unsigned char byte) {
        return byte == set.bytes[0] || byte == set.bytes[1] || byte == set.bytes[2] ||
               byte == set.bytes[3];
    };
}

// Each lane is 0xFF or 0, so ~ swaps the two and the marks stay whole bytes.
auto outsideSet(const SmallByteSet& set) {
    return [&set](const Block& block) { return ~inSet(set)(block); };
}

// Block holds unsigned bytes, so codes from 128 up do not count as delimiters, just as in
// isDelimiter().
auto isDelimiterBlock = [](const Block& block) { return block <= 32; };
auto isDelimiterByte = [](unsigned char byte) { return isDelimiter(byte); };

} // namespace

std::size_t findByteOf(std::string_view text, std::size_t from, const SmallByteSet& set) {
    return scanForward(text, from, inSet(set), byteInSet(set));
}

std::size_t findLastByteOf(std::string_view text, std::size_t before, const SmallByteSet& set) {
    return scanBackward(text, before, inSet(set), byteInSet(set));
}

std::size_t findByteNotOf(std::string_view text, std::size_t from, const SmallByteSet& set) {
    return scanForward(text, from, outsideSet(set),
                       [&set](unsigned char byte) { return !byteInSet(set)(byte); });
}

std::size_t findDelimiter(std::string_view text, std::size_t from) {
    const std::size_t found = scanForward(text, from, isDelimiterBlock, isDelimiterByte);
    return found == kNoByte ? text.size() : found;
}

std::size_t findLastDelimiter(std::string_view text, std::size_t before) {
    return scanBackward(text, before, isDelimiterBlock, isDelimiterByte);
}
