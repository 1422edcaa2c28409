// Installs the reader into a prefix only root may change (or, for a user who is not root, a
// read-only one) and checks the installed tree, the desktop entry and the metainfo; then runs a
// session with the installed reader as an unprivileged user with a home of its own, and looks
// where the user's files landed.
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
    void iconsAtTheirSizes();
    void desktopEntryAndMetainfoAreValid_data();
    void desktopEntryAndMetainfoAreValid();
    void sessionKeepsUserFilesInXdgDirectories();

private:
    QString prefixed(const QString& path) const { return m_prefix + QLatin1Char('/') + path; }
    void lockPrefix(bool locked) const;

    QTemporaryDir m_root;
    QString m_prefix;
};

void InstalledTest::initTestCase() {
    QVERIFY(m_root.isValid());
    // Open to the unprivileged user, who must reach the prefix and its own home below it.
    QVERIFY(QFile::setPermissions(
        m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    m_prefix = m_root.filePath(QStringLiteral("prefix"));
    const Ran install =
        run(QStringLiteral(CMAKE_COMMAND), {"--install", BUILD_DIRECTORY, "--prefix", m_prefix});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    const QString session = prefixed(QStringLiteral("bin/installed_session"));
    QVERIFY(QFile::copy(QStringLiteral(SESSION_PROGRAM), session));
    lockPrefix(true);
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

void InstalledTest::sessionKeepsUserFilesInXdgDirectories() {
    const QString home = m_root.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + "/runtime"));
    QVERIFY(QFile::setPermissions(home + "/runtime",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (isRoot()) {
        QCOMPARE(::chown(QFile::encodeName(home).constData(), kNobody, kNobody), 0);
        QCOMPARE(::chown(QFile::encodeName(home + "/runtime").constData(), kNobody, kNobody), 0);
    }
    const QStringList prefixBefore = treeOf(m_prefix);

    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/config");
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + "/data");
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + "/cache");
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + "/runtime");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    session.setProcessEnvironment(environment);
    session.setWorkingDirectory(home);
    session.setChildProcessModifier([] {
        if (isRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
    });
    const Ran ran = run(session, prefixed(QStringLiteral("bin/installed_session")), {});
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

QTEST_MAIN(InstalledTest)
#include "tst_installed.moc"
