#pragma once

#include <cstddef>
#include <string_view>

// Scans for single bytes a block of 16 at a time, for the places where a search can skip what
// cannot matter: the next delimiter, or the next byte of a small set that every match holds.

// Up to four bytes; a set of fewer repeats one of them.
struct SmallByteSet {
    unsigned char bytes[4] = {0, 0, 0, 0};
};

inline constexpr std::size_t kNoByte = std::string_view::npos;

// The first place at or after `from` that holds a byte of the set, or kNoByte.
std::size_t findByteOf(std::string_view text, std::size_t from, const SmallByteSet& set);
// The last place before `before` that holds a byte of the set, or kNoByte.
std::size_t findLastByteOf(std::string_view text, std::size_t before, const SmallByteSet& set);
// The first place at or after `from` that holds a byte outside the set, or kNoByte.
std::size_t findByteNotOf(std::string_view text, std::size_t from, const SmallByteSet& set);
// The first delimiter (a code from 0 to 32) at or after `from`, or the end of the text.
std::size_t findDelimiter(std::string_view text, std::size_t from);
// The last delimiter before `before`, or kNoByte.
std::size_t findLastDelimiter(std::string_view text, std::size_t before);
