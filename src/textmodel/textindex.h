#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string_view>

// Lines and columns of the text model are ints, as Qt's widgets count them; the bytes under them
// are indexed by std::size_t, as std::string_view and the search engine count them. These are the
// only crossings between the two.

// The byte index of a line or a column, which is never negative.
constexpr std::size_t byteIndex(int position) {
    return static_cast<std::size_t>(position);
}

// A count of bytes as a line or column index: a text shows at most its first INT_MAX lines, and
// a line its first INT_MAX characters.
constexpr int textIndex(std::size_t bytes) {
    return static_cast<int>(std::min<std::size_t>(bytes, INT_MAX));
}

// How many columns a line's bytes take.
constexpr int columnCount(std::string_view bytes) {
    return textIndex(bytes.size());
}
