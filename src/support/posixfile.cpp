/*
 * Puts system calls on one owned descriptor behind yes-or-no answers and optional values. The
 * constructor opens the file, positioned reads and writes work on it without using the
 * descriptor's own offset, and close() or the destructor gives it back. Opening, reading, writing,
 * resizing and syncing start again when a signal interrupts them.
 */
#include "posixfile.h"

#include "filefaults.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// The step by which readAll grows its buffer: with full reads, a file of 100,000 bytes arrives as
// 65,536, then 34,464, then 0 bytes.
constexpr qsizetype kReadChunk = 64 * 1024;

} // namespace

PosixFile::PosixFile(const QString& path, int flags, mode_t mode) {
    // Returning here leaves m_descriptor at -1, so isOpen() answers false.
    if (filefaults::failsNow())
        return;
    do
        m_descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    while (m_descriptor < 0 && errno == EINTR);
}

// The source is left at -1, so its destructor closes nothing and the descriptor keeps a single
// owner.
PosixFile::PosixFile(PosixFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

PosixFile::~PosixFile() {
    close();
}

bool PosixFile::writeAt(QByteArrayView bytes, off_t offset) const {
    while (!bytes.isEmpty()) {
        if (filefaults::failsNow())
            return false;
        const ssize_t written = ::pwrite(m_descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        // A write that stores nothing without an error would loop for ever.
        if (written <= 0)
            return false;
        // A short write moves the view and the offset on together: if 4 of 10 bytes are stored at
        // offset 100, the next turn writes the other 6 at 104.
        bytes = bytes.sliced(written);
        offset += written;
    }
    return true;
}

std::optional<QByteArray> PosixFile::readAll(qsizetype limit) const {
    QByteArray bytes;
    for (;;) {
        if (filefaults::failsNow())
            return std::nullopt;
        const qsizetype start = bytes.size();
        // Room for a whole chunk is added first and cut back to what arrived, so bytes.size() is
        // both the count read so far and the offset of the next read.
        bytes.resize(start + kReadChunk);
        const ssize_t got = ::pread(m_descriptor, bytes.data() + start, kReadChunk, start);
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(start + got);
        // Exactly limit bytes still pass. Testing after each chunk keeps the excess held in memory
        // to one chunk at most.
        if (bytes.size() > limit)
            return std::nullopt;
        if (got == 0)
            return bytes;
    }
}

std::optional<struct stat> PosixFile::status() const {
    struct stat status {};
    if (filefaults::failsNow() || ::fstat(m_descriptor, &status) != 0)
        return std::nullopt;
    return status;
}

bool PosixFile::setMode(mode_t mode) const {
    return !filefaults::failsNow() && ::fchmod(m_descriptor, mode) == 0;
}

bool PosixFile::resize(off_t size) const {
    if (filefaults::failsNow())
        return false;
    int result;
    do
        result = ::ftruncate(m_descriptor, size);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool PosixFile::sync() const {
    if (filefaults::failsNow())
        return false;
    int result;
    do
        result = ::fsync(m_descriptor);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Not retried on EINTR: on Linux the descriptor is gone whatever close returns. A failure made by
// a test closes the descriptor all the same, as the system would.
bool PosixFile::close() {
    if (m_descriptor < 0)
        return true;
    const bool failed = filefaults::failsNow();
    // Kept because the real close below may overwrite errno.
    const int error = errno;
    const int result = ::close(m_descriptor);
    // Marks the file as closed: a second call, or the destructor, must not close a number the
    // system may have handed out again.
    m_descriptor = -1;
    if (failed)
        errno = error;
    return !failed && result == 0;
}

bool PosixFile::rename(const QString& from, const QString& to) {
    return !filefaults::failsNow() &&
           std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool PosixFile::makeDirectory(const QString& path, mode_t mode) {
    return !filefaults::failsNow() && ::mkdir(QFile::encodeName(path).constData(), mode) == 0;
}
