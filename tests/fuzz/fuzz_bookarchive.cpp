// Feeds arbitrary bytes to the archive reader as a book archive. Whatever the bytes, the reader
// must answer with a status, and extracted text must never exceed the largest book.
#include "library/bookarchive.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// The archive of each input, in memory; removed when the target ends.
class ScratchArchive {
public:
    ScratchArchive()
        : m_path(QStringLiteral("/dev/shm/brindlow-fuzz-%1.zip").arg(QString::number(getpid()))) {}
    ~ScratchArchive() { QFile::remove(m_path); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchArchive archive;
    const QString& path = archive.path();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const FirstMember member = readFirstMember(path);
    if (member.status != ArchiveStatus::Extracted && !member.text.isEmpty())
        std::abort();
    if (member.text.size() > kLargestBook)
        std::abort();
    return 0;
}
