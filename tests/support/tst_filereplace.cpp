#include "support/filereplace.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

QByteArray contentsOf(const QString& path) {
    return testFileBytes(path).value_or("<unreadable>");
}

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Runs the replacing tool as a user without rights to the directory: as "nobody" when the tests
// run as root, else as the user running them.
int replaceAsUser(const QString& path, const QByteArray& bytes) {
    QProcess tool;
    if (::geteuid() == 0) {
        tool.setChildProcessModifier([] {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(3);
        });
    }
    tool.start(QStringLiteral(REPLACE_FILE_TOOL), {path, QString::fromLatin1(bytes)});
    if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

const QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kEveryoneWrites =
    kReadOnly | QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
const QFile::Permissions kOpenDirectory =
    kReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

} // namespace

class TestFileReplace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void createsMissingFile();
    void replacesAndKeepsPermissions();
    void refusesReadOnlyFile();
    void refusesMissingDirectory();
    void writesInPlaceWhereDirectoryRefusesNewFiles();
    void refusesLockedDirectoryWhenAsked();
    void refusesNewFileWhereDirectoryRefusesIt();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileReplace::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileReplace::cleanup() {
    QFile::setPermissions(m_dir->path(), kOpenDirectory | QFile::WriteOwner | QFile::WriteUser);
    m_dir.reset();
}

void TestFileReplace::createsMissingFile() {
    QVERIFY(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
}

// The new contents arrive whole in a file of the old one's permissions, with no temporary file
// left beside it.
void TestFileReplace::replacesAndKeepsPermissions() {
    writeTestFile(path("a.ini"), "old contents, longer than the new\r\n");
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path("a.ini"), permissions));
    QVERIFY(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(QFileInfo(path("a.ini")).permissions(), permissions);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ini"});
}

void TestFileReplace::refusesReadOnlyFile() {
    writeTestFile(path("a.ini"), "old\r\n");
    QVERIFY(QFile::setPermissions(path("a.ini"), kReadOnly));
    QVERIFY(!replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("old\r\n"));
}

void TestFileReplace::refusesMissingDirectory() {
    QVERIFY(!replaceFileContents(path("missing/a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void TestFileReplace::writesInPlaceWhereDirectoryRefusesNewFiles() {
    writeTestFile(path("a.ini"), "old contents\r\n");
    QVERIFY(QFile::setPermissions(path("a.ini"), kEveryoneWrites));
    const ino_t before = inodeOf(path("a.ini"));
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    QCOMPARE(replaceAsUser(path("a.ini"), "new\r\n"), 0);
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(inodeOf(path("a.ini")), before);
}

// The bookmark files' rule: a read-only directory refuses even an existing writable file.
void TestFileReplace::refusesLockedDirectoryWhenAsked() {
    writeTestFile(path("a.bmk"), "old\r\n");
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    QVERIFY(!replaceFileContents(path("a.bmk"), "new\r\n", LockedDirectory::Refuse));
    QCOMPARE(contentsOf(path("a.bmk")), QByteArray("old\r\n"));
}

void TestFileReplace::refusesNewFileWhereDirectoryRefusesIt() {
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    QCOMPARE(replaceAsUser(path("a.ini"), "new\r\n"), 1);
    QVERIFY(!QFileInfo::exists(path("a.ini")));
}

QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
