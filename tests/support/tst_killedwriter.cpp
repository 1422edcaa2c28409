// A writer killed at random moments, a few hundred times: whatever it leaves is a whole file.
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>

namespace {

constexpr int kKills = 200;
// Longer than many replacements take, so the kills fall all over the writer's steps.
constexpr int kLongestDelayMicroseconds = 2000;
constexpr int kToolTimeoutMilliseconds = 60000;

// Both under a page: the system stores each of them whole or not at all.
const QByteArray kOld = numberedLines('o', 3000);
const QByteArray kNew = numberedLines('n', 1500);

// A line the tool prints, without its line break; an empty text when none comes.
QByteArray readLineOf(QProcess& tool) {
    while (!tool.canReadLine()) {
        if (!tool.waitForReadyRead(kToolTimeoutMilliseconds))
            return {};
    }
    return tool.readLine().trimmed();
}

const QFile::Permissions kOpenDirectory = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser |
                                          QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::ExeOther;

// What a kill left in the file, or an empty text when it is no whole file.
QString outcomeOf(const QByteArray& bytes, bool inPlace) {
    if (bytes == kOld)
        return QStringLiteral("old");
    if (bytes == kNew)
        return QStringLiteral("new");
    if (inPlace && bytes == kNew + kOld.mid(kNew.size()))
        return QStringLiteral("new followed by the old tail");
    return {};
}

} // namespace

class KilledWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void leavesWholeFile_data();
    void leavesWholeFile();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Has the tool start a writer that replaces the file with each contents in turn, and kills it
    // at a random moment once its first replacement is done.
    void killWriterAtRandom(QProcess& tool);
    // Checks the files beside the target, which only a writer killed before its rename leaves:
    // its own temporary file, holding part of a contents. Removes them, counting them in `count`.
    void takeLeftovers(int& count);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// On a memory file system a sync costs nothing, so the kills fall evenly over every step of the
// writer instead of mostly inside the disk's syncs, and hundreds of them take a second or two.
void KilledWriterTest::init() {
    const QString memory = QStringLiteral("/dev/shm");
    m_dir = QFileInfo(memory).isWritable()
                ? std::make_unique<QTemporaryDir>(memory + QStringLiteral("/brindlow-XXXXXX"))
                : std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void KilledWriterTest::cleanup() {
    QFile::setPermissions(m_dir->path(), kOpenDirectory | QFile::WriteOwner | QFile::WriteUser);
    m_dir.reset();
}

void KilledWriterTest::killWriterAtRandom(QProcess& tool) {
    tool.write("\n");
    const pid_t writer = readLineOf(tool).toInt();
    QVERIFY2(writer > 0, "the writer did not start");
    QThread::usleep(QRandomGenerator::global()->bounded(kLongestDelayMicroseconds + 1));
    QCOMPARE(::kill(writer, SIGKILL), 0);
    QCOMPARE(readLineOf(tool), QByteArray("killed"));
}

void KilledWriterTest::takeLeftovers(int& count) {
    static const QRegularExpression temporaryName(QStringLiteral("^\\.a\\.ini\\.[A-Za-z0-9]{6}$"));
    const QStringList names =
        QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name == QLatin1String("a.ini"))
            continue;
        const QByteArray bytes = testFileBytes(path(name)).value_or("<unreadable>");
        QVERIFY2(temporaryName.match(name).hasMatch(), qPrintable(name));
        QVERIFY2(kOld.startsWith(bytes) || kNew.startsWith(bytes), qPrintable(name));
        QVERIFY(QFile::remove(path(name)));
        ++count;
    }
}

void KilledWriterTest::leavesWholeFile_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("temporary file renamed") << false;
    QTest::newRow("in place") << true;
}

// Replaced through a temporary file, the file is always the old or the new one. Written in place,
// it can also hold the new contents followed by the end of the longer old file (a kill before the
// final cut); never less than either whole contents.
void KilledWriterTest::leavesWholeFile() {
    QFETCH(bool, inPlace);
    QProcess tool;
    tool.start(QStringLiteral(REPLACE_FILE_TOOL),
               {path("a.ini"), QString::fromLatin1(kNew), QString::fromLatin1(kOld)});
    QVERIFY(tool.waitForStarted());
    QMap<QString, int> outcomes;
    int leftovers = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        writeTestFile(path("a.ini"), kOld);
        if (inPlace)
            QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory));
        killWriterAtRandom(tool);
        if (QTest::currentTestFailed())
            return;
        const QByteArray left = testFileBytes(path("a.ini")).value_or("<unreadable>");
        const QString outcome = outcomeOf(left, inPlace);
        QVERIFY2(!outcome.isEmpty(), qPrintable(QStringLiteral("kill %1 left %2 bytes: %3")
                                                    .arg(kill)
                                                    .arg(left.size())
                                                    .arg(QString::fromLatin1(left.left(80)))));
        ++outcomes[outcome];
        QVERIFY(QFile::setPermissions(m_dir->path(), kOpenDirectory | QFile::WriteOwner));
        takeLeftovers(leftovers);
        if (QTest::currentTestFailed())
            return;
    }
    QStringList counts;
    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
        counts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    qInfo("%d kills: %s; temporary files left: %d", kKills, qPrintable(counts.join(", ")),
          leftovers);
    QVERIFY(!inPlace || leftovers == 0);
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
}

QTEST_GUILESS_MAIN(KilledWriterTest)
#include "tst_killedwriter.moc"
