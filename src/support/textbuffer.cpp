/*
 * Keeps a block from the C allocator, so that realloc can change its size; for the same reason
 * Release gives it back with free and not delete[]. The recorded size is the one asked for, though
 * the block behind it may be larger.
 */
#include "textbuffer.h"

#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

TextBuffer TextBuffer::allocate(std::size_t size) {
    TextBuffer buffer;
    if (size == 0)
        return buffer;
    // Huge pages need 2 MiB alignment; small buffers do not gain from them.
    const bool huge = size >= kHugePage;
    const std::size_t alignment = huge ? kHugePage : alignof(std::max_align_t);
    // Rounded up to a whole number of alignment units, as aligned_alloc expects: 3 MiB takes a 4
    // MiB block.
    const std::size_t capacity = (size + alignment - 1) / alignment * alignment;
    char* data = static_cast<char*>(std::aligned_alloc(alignment, capacity));
    if (!data)
        return buffer;
#ifdef MADV_HUGEPAGE
    if (huge)
        madvise(data, capacity, MADV_HUGEPAGE);
#endif
    buffer.m_data = std::unique_ptr<char[], Release>(data, Release{});
    buffer.m_size = size;
    return buffer;
}

bool TextBuffer::resize(std::size_t size) {
    if (size == 0) {
        *this = TextBuffer();
        return true;
    }
    // An empty buffer passes null, which realloc treats as a fresh allocation. On failure the old
    // block is untouched and still owned.
    char* data = static_cast<char*>(std::realloc(m_data.get(), size));
    if (!data)
        return false;
    // realloc has already dealt with the old block, so its pointer is let go unfreed; reset alone
    // would free it a second time.
    m_data.release();
    m_data.reset(data);
    m_size = size;
    return true;
}

void TextBuffer::Release::operator()(char* data) const {
    std::free(data);
}

TextBuffer TextBuffer::copyOf(std::string_view bytes) {
    TextBuffer buffer = allocate(bytes.size());
    if (!buffer.isEmpty())
        std::memcpy(buffer.data(), bytes.data(), bytes.size());
    return buffer;
}
