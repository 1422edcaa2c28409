#include "support/filereplace.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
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

// Runs the replacing tool, set up by prepare in the child before the tool starts; its exit code.
int replaceInChild(const QString& path, const QByteArray& bytes,
                   const std::function<void()>& prepare) {
    QProcess tool;
    tool.setChildProcessModifier(prepare);
    tool.start(QStringLiteral(REPLACE_FILE_TOOL), {path, QString::fromLatin1(bytes)});
    if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

// Runs the replacing tool as a user without rights to the directory: as "nobody" when the tests
// run as root, else as the user running them.
int replaceAsUser(const QString& path, const QByteArray& bytes) {
    return replaceInChild(path, bytes, [] {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
    });
}

QStringList entriesOf(const QString& directory) {
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

const QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kEveryoneWrites =
    kReadOnly | QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
const QFile::Permissions kOpenDirectory =
    kReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

} // namespace

class FileReplaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void createsMissingFile();
    void replacesAndKeepsPermissions();
    void refusesReadOnlyFile();
    void refusesMissingDirectory();
    void makesMissingDirectoriesForThisUserOnly();
    void makesNothingInReadOnlyDirectory();
    void writesInPlaceWhereDirectoryRefusesNewFiles_data();
    void writesInPlaceWhereDirectoryRefusesNewFiles();
    void inPlaceCutsLongerOldFile();
    void refusesLockedDirectoryWhenAsked();
    void refusesNewFileWhereDirectoryRefusesIt();
    void followsSymbolicLink();
    void leavesOtherWritersTemporaryFiles();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void FileReplaceTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void FileReplaceTest::cleanup() {
    QFile::setPermissions(m_dir->path(), kOpenDirectory | QFile::WriteOwner | QFile::WriteUser);
    m_dir.reset();
}

void FileReplaceTest::createsMissingFile() {
    QVERIFY(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
}

// The new contents arrive whole in a file of the old one's permissions, with no temporary file
// left beside it.
void FileReplaceTest::replacesAndKeepsPermissions() {
    writeTestFile(path("a.ini"), "old contents, longer than the new\r\n");
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path("a.ini"), permissions));
    QVERIFY(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(QFileInfo(path("a.ini")).permissions(), permissions);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ini"});
}

void FileReplaceTest::refusesReadOnlyFile() {
    writeTestFile(path("a.ini"), "old\r\n");
    QVERIFY(QFile::setPermissions(path("a.ini"), kReadOnly));
    QVERIFY(!replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("old\r\n"));
}

void FileReplaceTest::refusesMissingDirectory() {
    QVERIFY(!replaceFileContents(path("missing/a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void FileReplaceTest::makesMissingDirectoriesForThisUserOnly() {
    QVERIFY(replaceFileContents(path("data/brindlow/a.ini"), "new\r\n", LockedDirectory::Refuse,
                                MissingDirectory::Make));
    QCOMPARE(contentsOf(path("data/brindlow/a.ini")), QByteArray("new\r\n"));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFileInfo(path("data")).permissions(), ownerOnly);
    QCOMPARE(QFileInfo(path("data/brindlow")).permissions(), ownerOnly);
}

void FileReplaceTest::makesNothingInReadOnlyDirectory() {
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(path("locked"), kOpenDirectory));
    QVERIFY(!replaceFileContents(path("locked/brindlow/a.ini"), "new\r\n", LockedDirectory::Refuse,
                                 MissingDirectory::Make));
    QVERIFY(!QFileInfo::exists(path("locked/brindlow")));
}

void FileReplaceTest::writesInPlaceWhereDirectoryRefusesNewFiles_data() {
    QTest::addColumn<bool>("unprivileged");
    QTest::newRow("by the mode bits, even as root") << false;
    QTest::newRow("as a user the system refuses") << true;
}

void FileReplaceTest::writesInPlaceWhereDirectoryRefusesNewFiles() {
    QFETCH(bool, unprivileged);
    writeTestFile(path("a.ini"), "old contents\r\n");
    QVERIFY(QFile::setPermissions(path("a.ini"), kEveryoneWrites));
    const ino_t before = inodeOf(path("a.ini"));
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    if (unprivileged)
        QCOMPARE(replaceAsUser(path("a.ini"), "new\r\n"), 0);
    else
        QVERIFY(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(inodeOf(path("a.ini")), before);
}

// The new contents go over the old ones, and the old file's end is cut off only after that.
void FileReplaceTest::inPlaceCutsLongerOldFile() {
    const QByteArray longer = numberedLines('o', 10000);
    const QByteArray shorter = numberedLines('n', 5000);
    writeTestFile(path("a.ini"), longer);
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    QVERIFY(replaceFileContents(path("a.ini"), shorter, LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), shorter);
    QVERIFY(replaceFileContents(path("a.ini"), longer, LockedDirectory::WriteInPlace));
    QCOMPARE(contentsOf(path("a.ini")), longer);
}

// The bookmark files' rule: a read-only directory refuses even an existing writable file.
void FileReplaceTest::refusesLockedDirectoryWhenAsked() {
    writeTestFile(path("a.bmk"), "old\r\n");
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    QVERIFY(!replaceFileContents(path("a.bmk"), "new\r\n", LockedDirectory::Refuse));
    QCOMPARE(contentsOf(path("a.bmk")), QByteArray("old\r\n"));
}

void FileReplaceTest::refusesNewFileWhereDirectoryRefusesIt() {
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    QCOMPARE(replaceAsUser(path("a.ini"), "new\r\n"), 1);
    QVERIFY(!QFileInfo::exists(path("a.ini")));
}

// The file the link names gets the contents; the link stays a link.
void FileReplaceTest::followsSymbolicLink() {
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    writeTestFile(path("real/a.ini"), "old\r\n");
    QVERIFY(QFile::link(path("real/a.ini"), path("a.ini")));
    QVERIFY(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::Refuse));
    QVERIFY(QFileInfo(path("a.ini")).isSymLink());
    QCOMPARE(contentsOf(path("real/a.ini")), QByteArray("new\r\n"));
    QCOMPARE(entriesOf(path("real")), QStringList{"a.ini"});
}

// A temporary file beside the file may be another running copy's, in the middle of its write.
void FileReplaceTest::leavesOtherWritersTemporaryFiles() {
    writeTestFile(path("a.ini"), "old\r\n");
    writeTestFile(path(".a.ini.Xy12Zq"), "another writer's\r\n");
    QVERIFY(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::Refuse));
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(contentsOf(path(".a.ini.Xy12Zq")), QByteArray("another writer's\r\n"));
    QCOMPARE(entriesOf(m_dir->path()), (QStringList{".a.ini.Xy12Zq", "a.ini"}));
}

void FileReplaceTest::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("new file") << QByteArray() << false;
    QTest::newRow("replacing") << numberedLines('o', 300) << false;
    QTest::newRow("in place") << numberedLines('o', 300) << true;
    QTest::newRow("in place, old file past the limit") << numberedLines('o', 2000) << true;
}

// Under a file-size limit of 1,024 bytes, 3,000 new bytes cannot all be written: the writer says
// so, the old bytes stay as they were, and nothing is left beside them.
void FileReplaceTest::failedWriteKeepsOldFile() {
    QFETCH(QByteArray, old);
    QFETCH(bool, inPlace);
    if (!old.isNull())
        writeTestFile(path("a.ini"), old);
    if (inPlace)
        QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    const QStringList before = entriesOf(m_dir->path());

    QCOMPARE(
        replaceInChild(path("a.ini"), numberedLines('n', 3000), [] { FileSizeLimit::apply(1024); }),
        1);
    QCOMPARE(testFileBytes(path("a.ini")), old.isNull() ? std::nullopt : std::optional(old));
    QCOMPARE(entriesOf(m_dir->path()), before);
}

QTEST_GUILESS_MAIN(FileReplaceTest)
#include "tst_filereplace.moc"
