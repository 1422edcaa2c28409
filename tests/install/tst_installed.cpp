// Installs the reader, under a umask that lets nobody else read what is made, into a prefix only
// root may change (or, for a user who is not root, a read-only one) and checks the installed tree
// and its modes, the desktop entry and the metainfo; then runs sessions with the installed reader
// as an unprivileged user with a home of its own, and looks where the user's files landed.
#include "support/testfiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
const QString kAppId = QStringLiteral("org.brindlow.Reader");

bool isRoot() {
    return ::geteuid() == 0;
}

// Every path below a directory, with its owner and mode: what a session must leave as it was.
QStringList treeOf(const QString& directory) {
    QStringList entries;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(info.filePath())
                       .arg(info.ownerId())
                       .arg(int(info.permissions()), 0, 16)
                       .arg(info.size());
    }
    entries.sort();
    return entries;
}

struct Ran {
    int exitCode = -1;
    QString output;
};

Ran run(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromLocal8Bit(process.readAll())};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

Ran run(const QString& program, const QStringList& arguments) {
    QProcess process;
    return run(process, program, arguments);
}

} // namespace

class InstalledTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void installedFiles_data();
    void installedFiles();
    void modesWhateverTheUmask();
    void iconsAtTheirSizes();
    void desktopEntryAndMetainfoAreValid_data();
    void desktopEntryAndMetainfoAreValid();
    void sessionKeepsUserFilesInXdgDirectories();
    void dataThatCannotBeEnteredIsNamedWhereItIs();
    void packageModesWhateverTheUmask();
    void packageIsHardened();

private:
    QString prefixed(const QString& path) const { return m_prefix + QLatin1Char('/') + path; }
    void lockPrefix(bool locked) const;
    // Runs one test function of the session program as the unprivileged user, with its home.
    Ran runSession(const QString& function) const;
    QString home() const { return m_root.filePath(QStringLiteral("home")); }
    // The Debian package, made once, under the same umask as the install.
    QString package();

    QTemporaryDir m_root;
    QString m_prefix;
    QTemporaryDir m_packageFolder;
    QString m_package;
};

void InstalledTest::initTestCase() {
    QVERIFY(m_root.isValid());
    // Open to the unprivileged user, who must reach the prefix and its own home below it.
    QVERIFY(QFile::setPermissions(
        m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    m_prefix = m_root.filePath(QStringLiteral("prefix"));
    QProcess installer;
    installer.setChildProcessModifier([] { ::umask(077); });
    const Ran install = run(installer, QStringLiteral(CMAKE_COMMAND),
                            {"--install", BUILD_DIRECTORY, "--prefix", m_prefix});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    const QString session = prefixed(QStringLiteral("bin/installed_session"));
    QVERIFY(QFile::copy(QStringLiteral(SESSION_PROGRAM), session));
    lockPrefix(true);

    // The unprivileged user's home, its runtime folder its own alone.
    QVERIFY(QDir().mkpath(home() + "/runtime"));
    QVERIFY(QFile::setPermissions(home() + "/runtime",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (isRoot()) {
        for (const QString& folder : {home(), home() + "/runtime"})
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
    }
}

void InstalledTest::cleanupTestCase() {
    lockPrefix(false);
}

// Root owns the prefix, so it is already out of the unprivileged user's reach; anyone else takes
// the write bits away.
void InstalledTest::lockPrefix(bool locked) const {
    if (isRoot() || m_prefix.isEmpty())
        return;
    const QString mode = locked ? QStringLiteral("a-w") : QStringLiteral("u+w");
    QCOMPARE(run(QStringLiteral("chmod"), {"-R", mode, m_prefix}).exitCode, 0);
}

void InstalledTest::installedFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("reader") << "bin/brindlow" << true;
    QTest::newRow("help viewer") << "libexec/brindlow/brindlow-help" << true;
    QTest::newRow("help file") << "share/brindlow/brindlow.hlp" << false;
    QTest::newRow("files list") << "share/brindlow/books/files.txt" << false;
    for (const char* book : {"lmoth", "galva", "cindr", "orcsum", "orcwin", "orcnig"}) {
        QTest::addRow("%s archive", book)
            << QStringLiteral("share/brindlow/books/%1.zip").arg(book) << false;
        QTest::addRow("%s contents", book)
            << QStringLiteral("share/brindlow/books/%1.txt").arg(book) << false;
    }
    QTest::newRow("desktop entry") << "share/applications/" + kAppId + ".desktop" << false;
    QTest::newRow("metainfo") << "share/metainfo/" + kAppId + ".metainfo.xml" << false;
    QTest::newRow("copyright") << "share/doc/brindlow/copyright" << false;
    QTest::newRow("change log") << "share/doc/brindlow/changelog.gz" << false;
    QTest::newRow("manual page") << "share/man/man1/brindlow.1.gz" << false;
}

void InstalledTest::installedFiles() {
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo info(prefixed(path));
    QVERIFY2(info.isFile(), qPrintable(path));
    QVERIFY(info.size() > 0);
    QCOMPARE(info.isExecutable(), executable);
    QVERIFY(info.permissions().testFlag(QFile::ReadOther));
}

// Every folder the install made and every program can be entered and read by all, every other file
// read; none can be changed by others.
void InstalledTest::modesWhateverTheUmask() {
    QStringList paths{m_prefix};
    QDirIterator it(m_prefix, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    QStringList wrong;
    for (const QString& path : paths) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        const mode_t mode = status.st_mode & 07777;
        const bool program = S_ISDIR(status.st_mode) || (mode & S_IXUSR);
        const mode_t readable = program ? 0555 : 0444;
        if ((mode & readable) != readable || (mode & 022) || (!program && (mode & 0111)))
            wrong << QStringLiteral("%1 %2").arg(mode, 4, 8, QLatin1Char('0')).arg(path);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void InstalledTest::iconsAtTheirSizes() {
    const QString theme = prefixed(QStringLiteral("share/icons/hicolor/"));
    QVERIFY(QFileInfo(theme + "scalable/apps/brindlow.svg").isFile());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImageReader icon(theme + QStringLiteral("%1x%1/apps/brindlow.png").arg(size));
        QCOMPARE(icon.format(), QByteArray("png"));
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

void InstalledTest::desktopEntryAndMetainfoAreValid_data() {
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << "desktop-file-validate"
        << QStringList{prefixed("share/applications/" + kAppId + ".desktop")};
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{
                                     "validate", "--no-net",
                                     prefixed("share/metainfo/" + kAppId + ".metainfo.xml")};
}

void InstalledTest::desktopEntryAndMetainfoAreValid() {
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(validator);
    if (program.isEmpty())
        QSKIP(qPrintable(validator + " is not installed"));
    const Ran validation = run(program, arguments);
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
}

Ran InstalledTest::runSession(const QString& function) const {
    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + "/config");
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home() + "/data");
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home() + "/cache");
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + "/runtime");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    session.setProcessEnvironment(environment);
    session.setWorkingDirectory(home());
    session.setChildProcessModifier([] {
        if (isRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
    });
    return run(session, prefixed(QStringLiteral("bin/installed_session")), {function});
}

void InstalledTest::sessionKeepsUserFilesInXdgDirectories() {
    const QString home = this->home();
    const QStringList prefixBefore = treeOf(m_prefix);

    const Ran ran = runSession(QStringLiteral("openBookmarkRecolourAndClose"));
    QVERIFY2(ran.exitCode == 0, qPrintable(ran.output));

    QCOMPARE(treeOf(m_prefix), prefixBefore);
    const QString firstArchive =
        QString::fromLatin1(testFileBytes(prefixed("share/brindlow/books/files.txt"))
                                .value_or(QByteArray())
                                .split('\r')
                                .first());
    const QString bookmarks = home + "/data/brindlow/books/" +
                              firstArchive.left(firstArchive.indexOf(QLatin1Char('.'))) + ".bmk";
    QCOMPARE(testFileBytes(bookmarks), QByteArray(";12\r\n0;Installed\r\n"));
    const QByteArray settings =
        testFileBytes(home + "/config/brindlow/brindlow.ini").value_or(QByteArray());
    QVERIFY2(settings.contains("contents=clRed\r\n"), settings.constData());

    const uid_t owner = isRoot() ? kNobody : ::geteuid();
    for (const QString& made : {home + "/data/brindlow", home + "/data/brindlow/books",
                                home + "/config/brindlow", bookmarks}) {
        const QFileInfo info(made);
        QVERIFY2(info.exists(), qPrintable(made));
        QCOMPARE(info.ownerId(), owner);
        if (info.isDir())
            QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther),
                     QFile::Permissions());
    }
}

// The reader's data folder as a strict umask left it, before the install set its mode: the user
// cannot enter it. The reader still takes the installed layout and names the files list there.
void InstalledTest::dataThatCannotBeEnteredIsNamedWhereItIs() {
    const QString data = prefixed(QStringLiteral("share/brindlow"));
    const QFile::Permissions modes = QFileInfo(data).permissions();
    QVERIFY(QFile::setPermissions(data, isRoot()
                                            ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                            : QFile::Permissions()));
    const Ran ran = runSession(QStringLiteral("startsWithDataItCannotEnter"));
    QVERIFY(QFile::setPermissions(data, modes));
    QVERIFY2(ran.exitCode == 0, qPrintable(ran.output));
}

QString InstalledTest::package() {
    if (m_package.isEmpty()) {
        QProcess cpack;
        cpack.setChildProcessModifier([] { ::umask(077); });
        cpack.setWorkingDirectory(QStringLiteral(BUILD_DIRECTORY));
        const Ran made =
            run(cpack, QStringLiteral(CPACK_COMMAND), {"-G", "DEB", "-B", m_packageFolder.path()});
        const QStringList packages =
            QDir(m_packageFolder.path()).entryList({QStringLiteral("brindlow_*.deb")});
        if (made.exitCode != 0 || packages.size() != 1)
            qWarning("%s", qPrintable(made.output));
        else
            m_package = m_packageFolder.filePath(packages.first());
    }
    return m_package;
}

// Every folder and program of the package is 0755 and every other file 0644, all root's, as
// Debian wants them and whatever the umask of the one who made it.
void InstalledTest::packageModesWhateverTheUmask() {
    const QString deb = package();
    QVERIFY(!deb.isEmpty());
    const Ran contents = run(QStringLiteral("dpkg-deb"), {"-c", deb});
    QCOMPARE(contents.exitCode, 0);
    const QStringList programs{"./usr/bin/brindlow", "./usr/libexec/brindlow/brindlow-help"};
    QStringList wrong;
    int entries = 0;
    for (const QString& line : contents.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString path = fields.last();
        const QString expected = path.endsWith(QLatin1Char('/')) ? QStringLiteral("drwxr-xr-x")
                                 : programs.contains(path)       ? QStringLiteral("-rwxr-xr-x")
                                                                 : QStringLiteral("-rw-r--r--");
        if (fields.first() != expected || fields.at(1) != QLatin1String("root/root"))
            wrong << line;
        ++entries;
    }
    QVERIFY(entries > 30);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// Built with Debian's hardening flags, the programs leave lintian nothing to say about hardening,
// not even as information. A sanitizer build keeps its own flags.
void InstalledTest::packageIsHardened() {
    if (!BRINDLOW_HARDENED)
        QSKIP("This build keeps its own flags (a sanitizer or fuzzing build)");
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        QSKIP("lintian is not installed");
    const QString deb = package();
    QVERIFY(!deb.isEmpty());
    const Ran check = run(lintian, {"--display-info", deb});
    QStringList hardening;
    for (const QString& line : check.output.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String(" hardening-")))
            hardening << line;
    }
    QVERIFY2(hardening.isEmpty(), qPrintable(hardening.join(QLatin1Char('\n'))));
}

QTEST_MAIN(InstalledTest)
#include "tst_installed.moc"
