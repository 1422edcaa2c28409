#include "linetable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

const char* find(const char* from, const char* end, char c) {
    if (from == end) // an empty text may have no data pointer at all
        return end;
    const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return hit ? static_cast<const char*>(hit) : end;
}

} // namespace

LineTable LineTable::scan(std::string_view text) {
    // Offsets are 32 bits wide, so a text ends at 4 GiB; the reader refuses books long before.
    const std::size_t length = std::min<std::size_t>(text.size(), UINT32_MAX);
    const char* data = text.data();
    const char* end = find(data, data + length, '\0');

    LineTable table;
    table.m_starts.reserve(static_cast<std::size_t>(end - data) / 48 + 2);
    table.m_starts.push_back(0);
    if (end == data)
        return table;

    // memchr runs at several GB/s; keeping the next CR and the next LF avoids scanning twice.
    const char* nextCr = find(data, end, '\r');
    const char* nextLf = find(data, end, '\n');
    for (;;) {
        const char* lineBreak = std::min(nextCr, nextLf);
        if (lineBreak == end)
            break;
        const char* next = lineBreak + 1;
        if (lineBreak == nextCr && next != end && *next == '\n')
            ++next;
        if (next == end)
            break;
        table.m_starts.push_back(static_cast<std::uint32_t>(next - data));
        if (nextCr < next)
            nextCr = find(next, end, '\r');
        if (nextLf < next)
            nextLf = find(next, end, '\n');
    }
    table.m_starts.push_back(static_cast<std::uint32_t>(end - data));
    return table;
}

std::string_view LineTable::line(std::string_view text, std::size_t i) const {
    const std::size_t begin = m_starts[i];
    std::size_t end = m_starts[i + 1];
    if (end > begin && text[end - 1] == '\n')
        --end;
    // A CR can only stand at the end of a line, as the break itself or before an LF.
    if (end > begin && text[end - 1] == '\r')
        --end;
    return text.substr(begin, end - begin);
}

std::size_t LineTable::lineAt(std::size_t offset) const {
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end() - 1, offset);
    return static_cast<std::size_t>(after - m_starts.begin()) - 1;
}
