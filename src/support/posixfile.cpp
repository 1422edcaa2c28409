#include "posixfile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr qsizetype kReadChunk = 64 * 1024;

} // namespace

PosixFile::PosixFile(const QString& path, int flags, mode_t mode) {
    do
        m_descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    while (m_descriptor < 0 && errno == EINTR);
}

PosixFile::PosixFile(PosixFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

PosixFile::~PosixFile() {
    close();
}

bool PosixFile::writeAt(QByteArrayView bytes, off_t offset) const {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::pwrite(m_descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        // A write that stores nothing without an error would loop for ever.
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
        offset += written;
    }
    return true;
}

std::optional<QByteArray> PosixFile::readAll() const {
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kReadChunk);
        const ssize_t got = ::pread(m_descriptor, bytes.data() + start, kReadChunk, start);
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(start + got);
        if (got == 0)
            return bytes;
    }
}

bool PosixFile::setMode(mode_t mode) const {
    return ::fchmod(m_descriptor, mode) == 0;
}

bool PosixFile::resize(off_t size) const {
    int result;
    do
        result = ::ftruncate(m_descriptor, size);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool PosixFile::sync() const {
    int result;
    do
        result = ::fsync(m_descriptor);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Not retried on EINTR: on Linux the descriptor is gone whatever close returns.
bool PosixFile::close() {
    if (m_descriptor < 0)
        return true;
    const int result = ::close(m_descriptor);
    m_descriptor = -1;
    return result == 0;
}
