#include "bookarchive.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <libdeflate.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <zip.h>

namespace {

// Deflate cannot expand data by more than this, so a larger declared size is a lie.
constexpr std::uint64_t kDeflateMaxRatio = 1032;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

// The end of central directory record stands in the last 22 bytes of an archive, or further in
// when an archive comment follows it.
bool hasEndOfCentralDirectory(const QString& path) {
    constexpr qint64 kRecord = 22;
    constexpr qint64 kLongestComment = 0xFFFF;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kRecord)
        return false;
    file.seek(std::max<qint64>(0, file.size() - kRecord - kLongestComment));
    const QByteArray tail = file.readAll();
    const qsizetype record = tail.lastIndexOf(QByteArray("PK\x05\x06", 4), tail.size() - kRecord);
    return record >= 0;
}

// A file that cannot be read is one thing; anything else libzip refuses is a broken archive.
ArchiveStatus statusOfOpenError(int error, const QString& path) {
    switch (error) {
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_MEMORY:
        return ArchiveStatus::CannotOpen;
    default:
        return hasEndOfCentralDirectory(path) ? ArchiveStatus::Invalid : ArchiveStatus::Incomplete;
    }
}

// Half of the machine's memory: a book larger than that could not be held beside everything else.
std::uint64_t memoryForOneBook() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return kLargestBook;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2;
}

bool isTooLarge(const zip_stat_t& stat) {
    return stat.size > std::min<std::uint64_t>(kLargestBook, memoryForOneBook());
}

// Reads up to size bytes; returns how many arrived, or -1 on an error of the archive.
std::int64_t readFully(zip_file_t* file, char* into, std::uint64_t size) {
    std::uint64_t done = 0;
    while (done < size) {
        const zip_int64_t got = zip_fread(file, into + done, size - done);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::uint64_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

bool matchesChecksum(const TextBuffer& text, const zip_stat_t& stat) {
    return libdeflate_crc32(0, text.data(), text.size()) == stat.crc;
}

// The raw member data, inflated with libdeflate straight into a buffer of the declared size.
FirstMember readStoredOrDeflated(zip_t* archive, const zip_stat_t& stat) {
    FirstMember member{ArchiveStatus::NotExtracted, {}};
    const bool deflated = stat.comp_method == kDeflated;
    if (deflated ? stat.size > stat.comp_size * kDeflateMaxRatio + 1024
                 : stat.size != stat.comp_size)
        return member;

    ZipFile file(zip_fopen_index(archive, 0, ZIP_FL_COMPRESSED));
    TextBuffer raw = TextBuffer::allocate(stat.comp_size);
    if (!file || (stat.comp_size > 0 && raw.isEmpty()))
        return member;
    if (readFully(file.get(), raw.data(), stat.comp_size) !=
        static_cast<std::int64_t>(stat.comp_size))
        return member;

    TextBuffer text = deflated ? TextBuffer::allocate(stat.size) : std::move(raw);
    if (deflated) {
        if (stat.size > 0 && text.isEmpty())
            return member;
        std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        if (!inflater)
            return member;
        std::size_t produced = 0;
        const auto result = libdeflate_deflate_decompress(inflater.get(), raw.data(), raw.size(),
                                                          text.data(), text.size(), &produced);
        if (result != LIBDEFLATE_SUCCESS || produced != stat.size)
            return member;
    }
    if (matchesChecksum(text, stat))
        member = {ArchiveStatus::Extracted, std::move(text)};
    return member;
}

// Reads at most `most` bytes into a buffer that grows with the data delivered; nothing on an
// error of the archive or when the memory cannot be had.
std::optional<TextBuffer> readGrowing(zip_file_t* file, std::uint64_t most) {
    constexpr std::uint64_t kFirstCapacity = 64 * 1024;
    TextBuffer buffer;
    std::uint64_t filled = 0;
    for (;;) {
        if (filled == buffer.size()) {
            if (filled == most)
                break;
            if (!buffer.resize(std::min(most, std::max(kFirstCapacity, 2 * filled))))
                return std::nullopt;
        }
        const zip_int64_t got = zip_fread(file, buffer.data() + filled, buffer.size() - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::uint64_t>(got);
    }
    if (!buffer.resize(filled))
        return std::nullopt;
    return buffer;
}

// Methods other than stored and deflate go through libzip's own decompression, which does not
// hold a member to its declared size: the buffer is never sized from that unchecked header, and
// reading one byte more than it declares catches a longer member.
FirstMember readWithLibzip(zip_t* archive, const zip_stat_t& stat) {
    FirstMember member{ArchiveStatus::NotExtracted, {}};
    ZipFile file(zip_fopen_index(archive, 0, 0));
    if (!file)
        return member;
    std::optional<TextBuffer> text = readGrowing(file.get(), stat.size + 1);
    if (text && text->size() == stat.size && matchesChecksum(*text, stat))
        member = {ArchiveStatus::Extracted, std::move(*text)};
    return member;
}

FirstMember readMember(zip_t* archive, const zip_stat_t& stat, std::uint64_t archiveSize) {
    const QString name = QString::fromUtf8(stat.name);
    if (name.endsWith(QLatin1Char('/')) || stat.encryption_method != ZIP_EM_NONE ||
        stat.comp_size > archiveSize)
        return {ArchiveStatus::NotExtracted, {}};
    if (stat.comp_method != kStored && stat.comp_method != kDeflated &&
        !zip_compression_method_supported(stat.comp_method, 0))
        return {ArchiveStatus::UnknownMethod, {}};
    if (isTooLarge(stat))
        return {ArchiveStatus::TooLarge, {}};
    if (stat.comp_method == kStored || stat.comp_method == kDeflated)
        return readStoredOrDeflated(archive, stat);
    return readWithLibzip(archive, stat);
}

} // namespace

FirstMember readFirstMember(const QString& archivePath) {
    const QFileInfo info(archivePath);
    if (!info.isFile() || !info.isReadable())
        return {ArchiveStatus::CannotOpen, {}};
    // libzip takes an empty file for a new, empty archive; it has no directory at all.
    if (info.size() == 0)
        return {ArchiveStatus::Incomplete, {}};

    int error = ZIP_ER_OK;
    ZipArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return {statusOfOpenError(error, archivePath), {}};
    if (zip_get_num_entries(archive.get(), 0) < 1)
        return {ArchiveStatus::NoMembers, {}};

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), 0, 0, &stat) != 0)
        return {ArchiveStatus::Invalid, {}};
    constexpr auto kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE |
                             ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
    if ((stat.valid & kNeeded) != kNeeded)
        return {ArchiveStatus::Invalid, {}};
    return readMember(archive.get(), stat, static_cast<std::uint64_t>(info.size()));
}
