#include "readerpaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kBooks = QStringLiteral("books/");
const QString kSettingsFile = QStringLiteral("brindlow.ini");
const QString kHelpFile = QStringLiteral("brindlow.hlp");
const QString kHelpViewer = QStringLiteral("brindlow-help");
const QString kInstalledData = QStringLiteral("share/brindlow/");
const QString kInstalledLibexec = QStringLiteral("libexec/brindlow/");

QString asDirectory(const QString& path) {
    return QDir(path).absolutePath() + QLatin1Char('/');
}

// The program's folder in an XDG base directory: the variable's value, or its default below the
// home directory when it is unset or relative (the base directory rules ignore relative paths).
QString userDirectory(const char* variable, const QString& belowHome) {
    const QString value = qEnvironmentVariable(variable);
    const QString base = QDir::isAbsolutePath(value) ? value : QDir::homePath() + belowHome;
    return asDirectory(base) + QStringLiteral("brindlow/");
}

} // namespace

// The data folder is seen even when it cannot be entered (its modes are wrong): the reader then
// names the files list it cannot open there, not one beside the program that never existed.
ReaderPaths ReaderPaths::find(const QString& programDirectory) {
    const QString prefix = programDirectory + QStringLiteral("/..");
    if (QFileInfo(asDirectory(prefix) + kInstalledData).isDir())
        return installed(prefix);
    return portable(programDirectory);
}

ReaderPaths ReaderPaths::portable(const QString& programDirectory) {
    const QString directory = asDirectory(programDirectory);
    return {.booksDirectory = directory + kBooks,
            .bookmarkDirectory = directory + kBooks,
            .settingsFile = directory + kSettingsFile,
            .helpFile = directory + kHelpFile,
            .helpViewer = directory + kHelpViewer,
            .missingDirectory = MissingDirectory::Refuse};
}

ReaderPaths ReaderPaths::installed(const QString& prefix) {
    const QString data = asDirectory(prefix) + kInstalledData;
    return {.booksDirectory = data + kBooks,
            .bookmarkDirectory =
                userDirectory("XDG_DATA_HOME", QStringLiteral("/.local/share")) + kBooks,
            .settingsFile =
                userDirectory("XDG_CONFIG_HOME", QStringLiteral("/.config")) + kSettingsFile,
            .helpFile = data + kHelpFile,
            .helpViewer = asDirectory(prefix) + kInstalledLibexec + kHelpViewer,
            .missingDirectory = MissingDirectory::Make};
}
