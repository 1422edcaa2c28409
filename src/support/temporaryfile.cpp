/*
 * Gives a replacement its scratch file next to the target and clears away abandoned ones. Creation
 * and cleanup share the prefix, the suffix length and the letters, so a change to the name pattern
 * in one must reach the other, or leftovers are no longer recognised.
 */
#include "temporaryfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTemporaryNameTries = 100;
constexpr int kRandomSuffixLength = 6;
// Far longer than any replacement of a side file takes.
constexpr std::time_t kStaleAfterSeconds = 60;
const QLatin1String
    kSuffixLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

QString temporaryPrefix(const QFileInfo& target) {
    // For a target named files.txt this gives ".files.txt.", and a whole name could be
    // ".files.txt.aB3xY9".
    return QStringLiteral(".") + target.fileName() + QLatin1Char('.');
}

QString randomSuffix() {
    QString suffix;
    for (int i = 0; i < kRandomSuffixLength; ++i)
        suffix += kSuffixLetters[QRandomGenerator::system()->bounded(int(kSuffixLetters.size()))];
    return suffix;
}

bool isTemporaryName(const QString& name, const QString& prefix) {
    // Both tests come before the slice, which then holds exactly the six suffix characters.
    if (name.size() != prefix.size() + kRandomSuffixLength || !name.startsWith(prefix))
        return false;
    for (const QChar c : QStringView(name).sliced(prefix.size()))
        if (!kSuffixLetters.contains(c))
            return false;
    return true;
}

// Not followed if a link: a link is no file of ours.
bool isStale(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    // The comparison is strict, so a file written exactly 60 seconds ago stays.
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
           status.st_mtime < std::time(nullptr) - kStaleAfterSeconds;
}

} // namespace

std::optional<TemporaryFile> createTemporaryBeside(const QFileInfo& target) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const QString path =
            target.absolutePath() + QLatin1Char('/') + temporaryPrefix(target) + randomSuffix();
        // O_EXCL makes the open fail when the name exists, even as a link, so the check and the
        // creation are one step that no other writer can get between.
        PosixFile file(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (file.isOpen())
            return TemporaryFile{path, std::move(file)};
        // A taken name is worth another try with a new suffix; an error such as a missing
        // directory would meet the next name too.
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
}

void removeStaleTemporaries(const QFileInfo& target) {
    const QString prefix = temporaryPrefix(target);
    const QDir directory(target.absolutePath());
    // The names begin with a dot, so without QDir::Hidden the listing would leave them out.
    const QStringList names =
        directory.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = directory.filePath(name);
        if (isTemporaryName(name, prefix) && isStale(path))
            ::unlink(QFile::encodeName(path).constData());
    }
}
