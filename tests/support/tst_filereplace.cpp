/*
 * Puts replaceFileContents through its outcomes on real files: each test starts in a fresh
 * temporary directory, arranges a file and the rights around it, replaces the contents and checks
 * what is left on the disk. Cases that need another user or a file-size limit run a helper program
 * in a child process, so the test process keeps its own rights and limits. The last test makes the
 * system calls of a replacement fail one by one through filefaults. A directory is locked after
 * its fixtures are written, and cleanup unlocks it.
 */
#include "support/filefaults.h"
#include "support/filereplace.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The user and group that a test running as root takes on in the child, or gives a file to, where
// it needs a stranger.
constexpr uid_t kNobody = 65534;

// The marker is text that no test writes, so a missing or unreadable file fails a comparison
// instead of passing for an empty one.
QByteArray contentsOf(const QString& path) {
    return testFileBytes(path).value_or("<unreadable>");
}

// Follows links, and gives 0 when the path names nothing.
ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Runs the replacing tool, set up by prepare in the child before the tool starts; its exit code.
int replaceInChild(const QString& path, const QByteArray& bytes,
                   const std::function<void()>& prepare) {
    QProcess tool;
    // The modifier runs in the child between fork and exec, so what it changes reaches the tool
    // and not the tests.
    tool.setChildProcessModifier(prepare);
    tool.start(QStringLiteral(REPLACE_FILE_TOOL), {path, QString::fromLatin1(bytes)});
    // A tool that hangs, or is ended by a signal, gives -1, which differs from its own exit codes
    // 0 to 3.
    if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

// Runs the replacing tool as a user without rights to the directory: as "nobody" when the tests
// run as root, else as the user running them.
int replaceAsUser(const QString& path, const QByteArray& bytes) {
    return replaceInChild(path, bytes, [] {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Exit code 3 matches neither the success nor the failure that callers expect.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
    });
}

// System adds pipes and broken links to the listing. Directories are left out, so a test that
// cares about one must look at it itself.
QStringList entriesOf(const QString& directory) {
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Qt reports the current user's rights in the User flags beside the Owner flags, so sets that are
// compared with permissions() name both.
const QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kEveryoneWrites =
    kReadOnly | QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
const QFile::Permissions kOpenDirectory =
    kReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

// Dates a file's last change back, without following a link.
void makeOlder(const QString& path, int seconds) {
    // The first entry is the last access, the second the last change; both are set back by the
    // same amount.
    struct timeval times[2]{};
    ::gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    QVERIFY(::lutimes(QFile::encodeName(path).constData(), times) == 0);
}

const QList<int> kInjectedErrors{EIO, ENOSPC, EDQUOT, EFBIG, EROFS};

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
    void removesOwnStaleTemporaryFiles();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void everyFailingCallIsReported_data();
    void everyFailingCallIsReported();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Held by pointer so that init can make a new directory for each test and cleanup can delete
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void FileReplaceTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void FileReplaceTest::cleanup() {
    // Qt Test runs this after a failed test as well. Without the write permission, the temporary
    // directory could not delete the entries of a directory that a test has locked.
    QFile::setPermissions(m_dir->path(), kOpenDirectory | QFile::WriteOwner | QFile::WriteUser);
    m_dir.reset();
}

void FileReplaceTest::createsMissingFile() {
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace),
             ReplaceOutcome::Replaced);
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
}

// The new contents arrive whole in a file of the old one's permissions, with no temporary file
// left beside it.
void FileReplaceTest::replacesAndKeepsPermissions() {
    writeTestFile(path("a.ini"), "old contents, longer than the new\r\n");
    // Mode 0640 is neither the 0600 of a private temporary file nor the usual 0644 of a new one,
    // so permissions that were not carried over would show.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path("a.ini"), permissions));
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace),
             ReplaceOutcome::Replaced);
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(QFileInfo(path("a.ini")).permissions(), permissions);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ini"});
}

void FileReplaceTest::refusesReadOnlyFile() {
    writeTestFile(path("a.ini"), "old\r\n");
    // The refusal is expected of root too, whom the system itself would let write: the mode bits
    // decide.
    QVERIFY(QFile::setPermissions(path("a.ini"), kReadOnly));
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace),
             ReplaceOutcome::Failed);
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("old\r\n"));
}

void FileReplaceTest::refusesMissingDirectory() {
    QCOMPARE(replaceFileContents(path("missing/a.ini"), "new\r\n", LockedDirectory::WriteInPlace),
             ReplaceOutcome::Failed);
    // Without MissingDirectory::Make, the failed call must not have made the folder on its way.
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void FileReplaceTest::makesMissingDirectoriesForThisUserOnly() {
    QCOMPARE(replaceFileContents(path("data/brindlow/a.ini"), "new\r\n", LockedDirectory::Refuse,
                                 MissingDirectory::Make),
             ReplaceOutcome::Replaced);
    QCOMPARE(contentsOf(path("data/brindlow/a.ini")), QByteArray("new\r\n"));
    // Mode 0700, wanted on both levels: the outer folder is made by the same call as the inner
    // one.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFileInfo(path("data")).permissions(), ownerOnly);
    QCOMPARE(QFileInfo(path("data/brindlow")).permissions(), ownerOnly);
}

void FileReplaceTest::makesNothingInReadOnlyDirectory() {
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(path("locked"), kOpenDirectory));
    QCOMPARE(replaceFileContents(path("locked/brindlow/a.ini"), "new\r\n", LockedDirectory::Refuse,
                                 MissingDirectory::Make),
             ReplaceOutcome::Failed);
    // The failure must come without a folder left half made.
    QVERIFY(!QFileInfo::exists(path("locked/brindlow")));
}

void FileReplaceTest::writesInPlaceWhereDirectoryRefusesNewFiles_data() {
    // The first row replaces within the test process; the second goes through the tool, which
    // gives up root if the tests have it.
    QTest::addColumn<bool>("unprivileged");
    QTest::newRow("by the mode bits, even as root") << false;
    QTest::newRow("as a user the system refuses") << true;
}

void FileReplaceTest::writesInPlaceWhereDirectoryRefusesNewFiles() {
    QFETCH(bool, unprivileged);
    writeTestFile(path("a.ini"), "old contents\r\n");
    // "nobody" does not own the file, so it needs the write permission for others.
    QVERIFY(QFile::setPermissions(path("a.ini"), kEveryoneWrites));
    // A rename would bring in a file with another inode; the same number afterwards shows that the
    // old file itself was written.
    const ino_t before = inodeOf(path("a.ini"));
    // Mode 0555 bars new entries but lets "nobody" reach the file, which the temporary directory's
    // own 0700 would not.
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    if (unprivileged)
        QCOMPARE(replaceAsUser(path("a.ini"), "new\r\n"), 0);
    else
        QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace),
                 ReplaceOutcome::Replaced);
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(inodeOf(path("a.ini")), before);
}

// The new contents go over the old ones, and the old file's end is cut off only after that.
void FileReplaceTest::inPlaceCutsLongerOldFile() {
    // Writing 5,000 bytes over 10,000 without the cut would leave 5,000 old bytes at the end.
    // Replacing back to the longer text then covers a file that has to grow in place.
    const QByteArray longer = numberedLines('o', 10000);
    const QByteArray shorter = numberedLines('n', 5000);
    writeTestFile(path("a.ini"), longer);
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    QCOMPARE(replaceFileContents(path("a.ini"), shorter, LockedDirectory::WriteInPlace),
             ReplaceOutcome::Replaced);
    QCOMPARE(contentsOf(path("a.ini")), shorter);
    QCOMPARE(replaceFileContents(path("a.ini"), longer, LockedDirectory::WriteInPlace),
             ReplaceOutcome::Replaced);
    QCOMPARE(contentsOf(path("a.ini")), longer);
}

// The bookmark files' rule: a read-only directory refuses even an existing writable file.
void FileReplaceTest::refusesLockedDirectoryWhenAsked() {
    writeTestFile(path("a.bmk"), "old\r\n");
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    // The file itself is writable, so only the Refuse argument sets this case apart from the ones
    // written in place.
    QCOMPARE(replaceFileContents(path("a.bmk"), "new\r\n", LockedDirectory::Refuse),
             ReplaceOutcome::Failed);
    QCOMPARE(contentsOf(path("a.bmk")), QByteArray("old\r\n"));
}

void FileReplaceTest::refusesNewFileWhereDirectoryRefusesIt() {
    QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
    // Exactly 1, the tool's code for a failed replacement: 3 would mean that it could not change
    // its user, -1 that it did not end normally.
    QCOMPARE(replaceAsUser(path("a.ini"), "new\r\n"), 1);
    QVERIFY(!QFileInfo::exists(path("a.ini")));
}

// The file the link names gets the contents; the link stays a link.
void FileReplaceTest::followsSymbolicLink() {
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    writeTestFile(path("real/a.ini"), "old\r\n");
    QVERIFY(QFile::link(path("real/a.ini"), path("a.ini")));
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::Refuse),
             ReplaceOutcome::Replaced);
    // A rename onto the link's own path would have put a regular file here and left the old text
    // in the real one.
    QVERIFY(QFileInfo(path("a.ini")).isSymLink());
    QCOMPARE(contentsOf(path("real/a.ini")), QByteArray("new\r\n"));
    QCOMPARE(entriesOf(path("real")), QStringList{"a.ini"});
}

// A temporary file beside the file may be another running copy's, in the middle of its write.
void FileReplaceTest::leavesOtherWritersTemporaryFiles() {
    writeTestFile(path("a.ini"), "old\r\n");
    // This name has the form of a temporary file of a.ini; what protects it is its age, well under
    // a minute.
    writeTestFile(path(".a.ini.Xy12Zq"), "another writer's\r\n");
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::Refuse),
             ReplaceOutcome::Replaced);
    QCOMPARE(contentsOf(path("a.ini")), QByteArray("new\r\n"));
    QCOMPARE(contentsOf(path(".a.ini.Xy12Zq")), QByteArray("another writer's\r\n"));
    QCOMPARE(entriesOf(m_dir->path()), (QStringList{".a.ini.Xy12Zq", "a.ini"}));
}

void FileReplaceTest::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("inPlace");
    // A null array stands for no old file at all, which is not the same as an empty one.
    QTest::newRow("new file") << QByteArray() << false;
    QTest::newRow("replacing") << numberedLines('o', 300) << false;
    // Plain overwriting would have put up to 1,024 new bytes over the 300 old ones before it
    // failed.
    QTest::newRow("in place") << numberedLines('o', 300) << true;
    // Old bytes past 1,024 could not be written back under the limit, so they must not be cut off
    // before the new contents are known to fit.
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

    // The limit holds in the child alone. Exit code 1 also shows that the tool outlived the
    // failing write, since an end by SIGXFSZ would give -1.
    QCOMPARE(
        replaceInChild(path("a.ini"), numberedLines('n', 3000), [] { FileSizeLimit::apply(1024); }),
        1);
    QCOMPARE(testFileBytes(path("a.ini")), old.isNull() ? std::nullopt : std::optional(old));
    QCOMPARE(entriesOf(m_dir->path()), before);
}

// A writer killed before its rename leaves its temporary file; the next replacement of the file
// removes it once it is a minute old. Whatever else lies beside the file stays.
void FileReplaceTest::removesOwnStaleTemporaryFiles() {
    writeTestFile(path("a.ini"), "old\r\n");
    // The first name has the right form but stays fresh. The others are old but differ in form:
    // five or seven characters after the last dot instead of six, a hyphen among them, another
    // file's name, no leading dot, or a further suffix.
    const QStringList kept{".a.ini.Yz34Wx", ".a.ini.Ab12C", ".a.ini.Ab12Cde",   ".a.ini.Ab-2Cd",
                           ".b.ini.Ab12Cd", "a.ini.Ab12Cd", ".a.ini.Ab12Cd.bak"};
    for (const QString& name : kept + QStringList{".a.ini.Ab12Cd", ".a.ini.9zZ0aA"})
        writeTestFile(path(name), "part of a contents");
    // This folder and the link below have names of the right form, so their kind alone must save
    // them.
    QVERIFY(QDir(m_dir->path()).mkdir(".a.ini.Dr12Cd"));
    writeTestFile(path("elsewhere"), "not beside the file");
    QVERIFY(QFile::link(path("elsewhere"), path(".a.ini.Ln12Cd")));
    QStringList others{".a.ini.Dr12Cd", ".a.ini.Ln12Cd", "elsewhere"};
    // Only root can give a file away, so the case of another user's file is left out for anyone
    // else.
    if (::geteuid() == 0) {
        writeTestFile(path(".a.ini.Nb12Cd"), "another user's");
        QVERIFY(::chown(QFile::encodeName(path(".a.ini.Nb12Cd")).constData(), kNobody, kNobody) ==
                0);
        others.append(".a.ini.Nb12Cd");
    }
    // Leaves out the first kept name, which has to stay fresh; 61 seconds is just past the minute.
    // For the link, its own date is set back and not its target's.
    for (const QString& name : kept.mid(1) + others + QStringList{".a.ini.Ab12Cd", ".a.ini.9zZ0aA"})
        makeOlder(path(name), 61);

    // A failed replacement leaves them all.
    QVERIFY(QFile::setPermissions(path("a.ini"), kReadOnly));
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::Refuse),
             ReplaceOutcome::Failed);
    QVERIFY(QFileInfo::exists(path(".a.ini.Ab12Cd")));

    QVERIFY(QFile::setPermissions(path("a.ini"), kReadOnly | QFile::WriteOwner | QFile::WriteUser));
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::Refuse),
             ReplaceOutcome::Replaced);
    // Only the two old files of the right form, kind and owner are missing from this list.
    QStringList expected = QStringList{"a.ini"} + kept + others;
    expected.sort();
    // Unlike entriesOf, this lists folders too, so that the one with a temporary file's name is
    // checked.
    QStringList entries =
        QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    // QDir may order names differently from QStringList, so both lists are sorted the same way
    // before they are compared.
    entries.sort();
    QCOMPARE(entries, expected);
}

void FileReplaceTest::refusesWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("directory") << "directory";
    QTest::newRow("link to a pipe") << "link";
}

// A pipe or a folder in the file's place is no settings or bookmark file: nothing takes its place.
void FileReplaceTest::refusesWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    const QString pipe = path("pipe");
    // Made for each row: renamed to a.ini, linked to from there, or left unused beside the folder.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    if (kind == "directory")
        QVERIFY(QDir(m_dir->path()).mkdir("a.ini"));
    else
        QVERIFY(kind == "pipe" ? QFile::rename(pipe, path("a.ini"))
                               : QFile::link(pipe, path("a.ini")));
    const QStringList before = entriesOf(m_dir->path());
    // An ordinary open of the pipe would wait for its other end, so the call must tell what it is
    // without that, or the test hangs.
    QCOMPARE(replaceFileContents(path("a.ini"), "new\r\n", LockedDirectory::WriteInPlace),
             ReplaceOutcome::Failed);
    QCOMPARE(entriesOf(m_dir->path()), before);
    // For the link the pipe behind it is looked at: it must still be there and still be no regular
    // file.
    const QFileInfo target(kind == "link" ? pipe : path("a.ini"));
    QVERIFY(kind == "directory" ? target.isDir() : !target.isFile() && target.exists());
}

void FileReplaceTest::everyFailingCallIsReported_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<MissingDirectory>("missing");
    const QByteArray old = numberedLines('o', 300);
    QTest::newRow("replacing") << old << false << MissingDirectory::Refuse;
    QTest::newRow("new file") << QByteArray() << false << MissingDirectory::Refuse;
    QTest::newRow("new file in folders made for it")
        << QByteArray() << false << MissingDirectory::Make;
    // There is no row for a new file written in place, since a locked directory takes no new file.
    QTest::newRow("in place") << old << true << MissingDirectory::Refuse;
}

// Each call to the system that a replacement makes fails in turn, with each error a disk gives:
// every failure is reported. Before the commit point (the rename; for a file written in place, the
// last sync) the old file stays byte for byte, with nothing left beside it; after it, the file is
// new and whole.
void FileReplaceTest::everyFailingCallIsReported() {
    QFETCH(QByteArray, old);
    QFETCH(bool, inPlace);
    QFETCH(MissingDirectory, missing);
    const QString folder =
        missing == MissingDirectory::Make ? path("data/brindlow") : m_dir->path();
    const QString file = folder + "/a.ini";
    const QByteArray contents = numberedLines('n', 200);
    bool unconfirmed = false;
    for (const int error : kInjectedErrors) {
        // The loop finds the number of calls by itself. If a replacement makes eight, calls 1 to 8
        // fail in turn; the ninth is not reached, the replacement succeeds and the loop ends.
        for (int call = 1;; ++call) {
            // Each pass starts over: the folders go so that they have to be made again, and the
            // file goes back to its old contents or to none.
            QDir(path("data")).removeRecursively();
            QFile::remove(file);
            if (!old.isNull())
                writeTestFile(file, old);
            // For folders still to be made this list is empty.
            const QStringList before = entriesOf(folder);
            const QFile::Permissions writable =
                inPlace ? QFile::Permissions() : QFile::WriteOwner | QFile::WriteUser;
            // Comes after the old file is written, because a locked directory would not let the
            // test create it.
            QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory | writable));

            // Set just before the replacement and cleared just after it, so that the test's own
            // file work is not made to fail.
            filefaults::failCall(call, error);
            const ReplaceOutcome outcome =
                replaceFileContents(file, contents, LockedDirectory::WriteInPlace, missing);
            // A count that reached this number means that the chosen call was made, and so failed.
            const bool failed = filefaults::countedCalls() >= call;
            filefaults::failCall(0, 0);
            // The next pass must be able to delete and create files here again.
            QVERIFY(QFile::setPermissions(m_dir->path(),
                                          kOpenDirectory | QFile::WriteOwner | QFile::WriteUser));

            const QString context =
                QStringLiteral("call %1 failing with %2").arg(call).arg(qt_error_string(error));
            if (!failed) {
                QCOMPARE(outcome, ReplaceOutcome::Replaced);
                QCOMPARE(contentsOf(file), contents);
                break;
            }
            QVERIFY2(outcome != ReplaceOutcome::Replaced, qPrintable(context));
            // Unconfirmed means that the failure came after the commit point, so the new contents
            // must be in place.
            if (outcome == ReplaceOutcome::Unconfirmed) {
                unconfirmed = true;
                QVERIFY2(contentsOf(file) == contents, qPrintable(context));
                QVERIFY2(entriesOf(folder) == QStringList{"a.ini"}, qPrintable(context));
            } else {
                QVERIFY2(testFileBytes(file) == (old.isNull() ? std::nullopt : std::optional(old)),
                         qPrintable(context));
                // A failure may come before or after the folders are made: either they are
                // missing, or they hold nothing new.
                QVERIFY2(!QFileInfo::exists(folder) || entriesOf(folder) == before,
                         qPrintable(context));
            }
        }
    }
    // At least one failure has to fall after the commit point, or the checks for that case would
    // have passed without running.
    QVERIFY(unconfirmed);
}

QTEST_GUILESS_MAIN(FileReplaceTest)
#include "tst_filereplace.moc"
