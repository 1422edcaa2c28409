#include "filereplace.h"

#include "posixfile.h"
#include "temporaryfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;
const mode_t kPermissionBits = 07777;

// Writable by this user, and by its owner: a mode without the owner's write bit keeps even the
// superuser out, as a read-only attribute would.
bool isWritable(const QFileInfo& info) {
    return info.isWritable() && info.permissions().testFlag(QFile::WriteOwner);
}

// The file a path names once its links are followed; a link to a missing file names the file
// that writing it creates.
QString followLinks(const QString& path) {
    QFileInfo info(path);
    for (int followed = 0; followed < kMostLinksFollowed && info.isSymLink(); ++followed)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// The temporary file takes the permissions of the file it replaces.
bool takeModeOf(const QString& target, const PosixFile& file) {
    struct stat status {};
    if (::stat(QFile::encodeName(target).constData(), &status) != 0)
        return errno == ENOENT;
    return file.setMode(status.st_mode & kPermissionBits);
}

// A rename lasts only once its directory is on the disk; a file system that cannot sync a
// directory says so with EINVAL and keeps its directories by other means.
bool syncDirectory(const QString& path) {
    PosixFile directory(path, O_RDONLY | O_DIRECTORY);
    return directory.isOpen() && (directory.sync() || errno == EINVAL) && directory.close();
}

ReplaceOutcome replaceByRename(const QFileInfo& target, QByteArrayView bytes) {
    std::optional<TemporaryFile> temporary = createTemporaryBeside(target);
    if (!temporary)
        return ReplaceOutcome::Failed;
    const QString path = target.absoluteFilePath();
    PosixFile& file = temporary->file;
    const bool renamed = takeModeOf(path, file) && file.writeAt(bytes, 0) && file.sync() &&
                         file.close() && PosixFile::rename(temporary->path, path);
    if (!renamed) {
        ::unlink(QFile::encodeName(temporary->path).constData());
        return ReplaceOutcome::Failed;
    }
    if (!syncDirectory(target.absolutePath()))
        return ReplaceOutcome::Unconfirmed;
    removeStaleTemporaries(target);
    return ReplaceOutcome::Replaced;
}

// The file is never shorter than the old one before the new bytes are all in it and on the disk.
ReplaceOutcome replaceInPlace(const QString& path, QByteArrayView bytes) {
    PosixFile file(path, O_RDWR);
    if (!file.isOpen())
        return ReplaceOutcome::Failed;
    const std::optional<QByteArray> old = file.readAll();
    if (!old)
        return ReplaceOutcome::Failed;
    if (file.writeAt(bytes, 0) && file.sync() && file.resize(bytes.size()) && file.sync())
        return file.close() ? ReplaceOutcome::Replaced : ReplaceOutcome::Unconfirmed;
    // Wherever a new byte went, the old one fits again; where none went, the old one is still
    // there.
    file.writeAt(*old, 0);
    file.resize(old->size());
    file.sync();
    return ReplaceOutcome::Failed;
}

// Private to the user, as the XDG base directories ask of the folders made in them. A parent
// without write bits is read-only, as for files.
bool makeDirectory(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir();
    const QString parent = info.absolutePath();
    if (!makeDirectory(parent) || !isWritable(QFileInfo(parent)))
        return false;
    return PosixFile::makeDirectory(path, 0700) || errno == EEXIST;
}

} // namespace

ReplaceOutcome replaceFileContents(const QString& path, QByteArrayView bytes, LockedDirectory rule,
                                   MissingDirectory missing) {
    const QFileInfo target(followLinks(path));
    if (missing == MissingDirectory::Make && !makeDirectory(target.absolutePath()))
        return ReplaceOutcome::Failed;
    if (target.exists() && (!target.isFile() || !isWritable(target)))
        return ReplaceOutcome::Failed;
    if (isWritable(QFileInfo(target.absolutePath())))
        return replaceByRename(target, bytes);
    if (rule == LockedDirectory::WriteInPlace && target.exists())
        return replaceInPlace(target.absoluteFilePath(), bytes);
    return ReplaceOutcome::Failed;
}
