#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

// An open file descriptor with the few calls the file layer needs, each reporting failure. Every
// call goes straight to the system: nothing is buffered, so a write that returns true is in the
// file. The descriptor is closed at the end of its life. Each call to the system passes through
// filefaults first, where a test can make it fail.
class PosixFile {
public:
    // Opens with open(2)'s flags (close-on-exec added); isOpen() tells whether it worked.
    PosixFile(const QString& path, int flags, mode_t mode = 0);
    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&&) = delete;
    ~PosixFile();

    bool isOpen() const { return m_descriptor >= 0; }

    // Writes every byte at offset, going on after short writes; false at the first error (a full
    // disk, a file-size limit, an I/O error).
    bool writeAt(QByteArrayView bytes, off_t offset) const;
    // The bytes from the start to the end; nothing on an error or past `limit` bytes.
    std::optional<QByteArray>
    readAll(qsizetype limit = std::numeric_limits<qsizetype>::max()) const;
    // What fstat(2) tells of the file.
    std::optional<struct stat> status() const;
    bool setMode(mode_t mode) const;
    bool resize(off_t size) const;
    bool sync() const;
    // Closes now; some file systems report a failed write only here.
    bool close();

    // The calls on paths that the file layer makes, through the same door as the others.
    static bool rename(const QString& from, const QString& to);
    static bool makeDirectory(const QString& path, mode_t mode);

private:
    int m_descriptor = -1;
};
