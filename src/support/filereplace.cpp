#include "filereplace.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Writable by this user, and by its owner: a mode without the owner's write bit keeps even the
// superuser out, as a read-only attribute would.
bool isWritable(const QFileInfo& info) {
    return info.isWritable() && info.permissions().testFlag(QFile::WriteOwner);
}

} // namespace

bool replaceFileContents(const QString& path, QByteArrayView bytes, LockedDirectory rule) {
    const QFileInfo target(path);
    if (target.exists() && !isWritable(target))
        return false;
    if (rule == LockedDirectory::Refuse && !isWritable(QFileInfo(target.absolutePath())))
        return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(rule == LockedDirectory::WriteInPlace);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
