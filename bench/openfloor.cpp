// The least that opening a book can cost: map the archive, inflate its first member with
// libdeflate into a buffer on huge pages, check the CRC and count the lines, nothing else.
// compare.sh times it as a whole process beside the reader's open, so the ratio between them
// holds on any processor. Usage: openfloor ARCHIVE; prints the line count.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libdeflate.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::uint32_t read16(const unsigned char* at) {
    return at[0] | (at[1] << 8);
}

std::uint32_t read32(const unsigned char* at) {
    return read16(at) | (read16(at + 2) << 16);
}

int fail(const char* what) {
    std::fprintf(stderr, "openfloor: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return fail("usage: openfloor ARCHIVE");
    const int file = open(argv[1], O_RDONLY);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || status.st_size < 22)
        return fail("cannot read the archive");
    const auto size = static_cast<std::size_t>(status.st_size);
    const auto* zip =
        static_cast<const unsigned char*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0));
    if (zip == MAP_FAILED)
        return fail("cannot map the archive");

    // The end of the central directory, then the first entry of the directory and its local
    // header; an archive comment is not looked for.
    const unsigned char* end = zip + size - 22;
    if (read32(end) != 0x06054b50)
        return fail("no end of central directory");
    const unsigned char* entry = zip + read32(end + 16);
    if (read32(entry) != 0x02014b50 || read16(entry + 10) != 8)
        return fail("the first member is not deflated");
    const std::uint32_t crc = read32(entry + 16);
    const std::size_t packed = read32(entry + 20);
    const std::size_t unpacked = read32(entry + 24);
    const unsigned char* local = zip + read32(entry + 42);
    const unsigned char* data = local + 30 + read16(local + 26) + read16(local + 28);

    const std::size_t capacity = (unpacked + kHugePage - 1) / kHugePage * kHugePage;
    auto* text = static_cast<char*>(std::aligned_alloc(kHugePage, std::max(capacity, kHugePage)));
    madvise(text, capacity, MADV_HUGEPAGE);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (libdeflate_deflate_decompress(inflater, data, packed, text, unpacked, nullptr) !=
        LIBDEFLATE_SUCCESS)
        return fail("cannot inflate the member");
    if (libdeflate_crc32(0, text, unpacked) != crc)
        return fail("CRC mismatch");
    std::printf("%zu\n", static_cast<std::size_t>(std::count(text, text + unpacked, '\n')));
    return 0;
}
