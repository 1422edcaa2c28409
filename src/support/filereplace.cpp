#include "filereplace.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

bool isReadOnly(const QFileInfo& file) {
    return file.exists() && (!file.isWritable() || !file.permissions().testFlag(QFile::WriteOwner));
}

} // namespace

bool replaceFileContents(const QString& path, QByteArrayView bytes) {
    if (isReadOnly(QFileInfo(path)))
        return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
