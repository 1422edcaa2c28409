#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <sys/types.h>

// An open file descriptor with the few calls the file writer needs, each reporting failure. Every
// call goes straight to the system: nothing is buffered, so a write that returns true is in the
// file. The descriptor is closed at the end of its life.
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
    std::optional<QByteArray> readAll() const;
    bool setMode(mode_t mode) const;
    bool resize(off_t size) const;
    bool sync() const;
    // Closes now; some file systems report a failed write only here.
    bool close();

private:
    int m_descriptor = -1;
};
