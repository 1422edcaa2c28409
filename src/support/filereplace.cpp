#include "filereplace.h"

#include "posixfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;
constexpr int kTemporaryNameTries = 100;
constexpr int kRandomSuffixLength = 6;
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

QString randomSuffix() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kRandomSuffixLength; ++i)
        suffix +=
            QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)]);
    return suffix;
}

struct TemporaryFile {
    QString path;
    PosixFile file;
};

// Creates a file beside the target under a name that no file had: two writers, in this process
// or another, never share one. New files get the mode the user's umask gives them.
std::optional<TemporaryFile> createTemporaryBeside(const QFileInfo& target) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const QString path = target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QLatin1Char('.') + randomSuffix();
        PosixFile file(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (file.isOpen())
            return TemporaryFile{path, std::move(file)};
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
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
    return directory.isOpen() && (directory.sync() || errno == EINVAL);
}

bool replaceByRename(const QFileInfo& target, QByteArrayView bytes) {
    std::optional<TemporaryFile> temporary = createTemporaryBeside(target);
    if (!temporary)
        return false;
    const QByteArray temporaryName = QFile::encodeName(temporary->path);
    const QString path = target.absoluteFilePath();
    PosixFile& file = temporary->file;
    const bool replaced =
        takeModeOf(path, file) && file.writeAt(bytes, 0) && file.sync() && file.close() &&
        std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) == 0;
    if (!replaced) {
        ::unlink(temporaryName.constData());
        return false;
    }
    return syncDirectory(target.absolutePath());
}

// The file is never shorter than the old one before the new bytes are all in it and on the disk.
bool replaceInPlace(const QString& path, QByteArrayView bytes) {
    PosixFile file(path, O_RDWR);
    if (!file.isOpen())
        return false;
    const std::optional<QByteArray> old = file.readAll();
    if (!old)
        return false;
    if (file.writeAt(bytes, 0) && file.sync() && file.resize(bytes.size()) && file.sync())
        return file.close();
    // Wherever a new byte went, the old one fits again; where none went, the old one is still
    // there.
    file.writeAt(*old, 0);
    file.resize(old->size());
    file.sync();
    return false;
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
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

} // namespace

bool replaceFileContents(const QString& path, QByteArrayView bytes, LockedDirectory rule,
                         MissingDirectory missing) {
    const QFileInfo target(followLinks(path));
    if (missing == MissingDirectory::Make && !makeDirectory(target.absolutePath()))
        return false;
    if (target.exists() && !isWritable(target))
        return false;
    if (isWritable(QFileInfo(target.absolutePath())))
        return replaceByRename(target, bytes);
    if (rule == LockedDirectory::WriteInPlace && target.exists())
        return replaceInPlace(target.absoluteFilePath(), bytes);
    return false;
}
