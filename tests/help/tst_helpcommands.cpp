/*
 * Runs HelpCommands against a shell script that takes the help viewer's place and logs its start
 * directory, arguments, request lines and end of input. A fresh program directory with viewer and
 * help file is set up before every test and the current directory is moved away from it. Tests
 * that look for the log's last line destroy m_commands first, because that closes the viewer's
 * input and lets the script finish. Others switch to the real viewer program, or watch message
 * boxes to see whether a failure is reported.
 */
#include "help/helpcommands.h"
#include "support/dialogdriver.h"
#include "support/messageboxrecorder.h"
#include "support/readerpaths.h"
#include "ui/errorreport.h"
#include "urlrecorder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the help viewer: it logs where and with what it was started, every request
// line it reads, and the end of its input.
const QByteArray kFakeViewer = R"sh(#!/bin/sh
log="$(dirname "$0")/viewer.log"
{ echo "started in $(pwd)"; for a in "$@"; do echo "argument $a"; done; } >> "$log"
while IFS= read -r line; do echo "request $line" >> "$log"; done
echo "ended" >> "$log"
)sh";

} // namespace

// Help, About and More E-Readers as the main window runs them.
class HelpCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void helpStartsViewerOnceThenShowsItAgain();
    void viewerClosedByUserIsStartedAgain();
    void missingHelpFileIsSilent_data();
    void missingHelpFileIsSilent();
    void viewerThatCannotStartIsReported_data();
    void viewerThatCannotStartIsReported();
    void realViewerRunsUntilReaderEnds();
    void allCommandsWorkBeforeABookIsOpened();

private:
    QStringList viewerLog() const;
    // Looks the process up among the children of m_commands and gives null when there is none. The
    // process goes with its parent, so a pointer obtained here must not be used after
    // m_commands.reset().
    QProcess* viewer() const { return m_commands->findChild<QProcess*>(); }

    std::unique_ptr<QTemporaryDir> m_program;
    // Current directory during a test, kept apart from m_program so that the log shows which of
    // the two the viewer was started in.
    std::unique_ptr<QTemporaryDir> m_elsewhere;
    QString m_savedCurrent;
    ReaderPaths m_paths;
    // Held by pointer so that a test can end the reader midway with reset(); the reset in
    // cleanup() then does nothing.
    std::unique_ptr<HelpCommands> m_commands;
};

// Runs before each data row too, so a row that deletes the viewer or takes away its permissions
// leaves nothing behind for the next.
void HelpCommandsTest::init() {
    m_program = std::make_unique<QTemporaryDir>();
    m_elsewhere = std::make_unique<QTemporaryDir>();
    m_paths = ReaderPaths::portable(m_program->path());
    QFile viewer(m_paths.helpViewer);
    QVERIFY(viewer.open(QIODevice::WriteOnly));
    viewer.write(kFakeViewer);
    // Closing flushes the script to disk; the system may also refuse to execute a file that is
    // still open for writing.
    viewer.close();
    viewer.setPermissions(viewer.permissions() | QFile::ExeOwner);
    QFile help(m_paths.helpFile);
    QVERIFY(help.open(QIODevice::WriteOnly));
    // The anchor has the same name the viewer gets as its second argument. The file is flushed and
    // closed when help goes out of scope.
    help.write("<html><body><a name=\"BrindlowE-Reader\"></a>Help</body></html>");
    // The reader may run from any directory; the help belongs to the program directory.
    m_savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_elsewhere->path()));
    m_commands = std::make_unique<HelpCommands>(m_paths, nullptr);
}

// The order matters: the viewer has to end before its directories vanish, and the current
// directory has to be restored before m_elsewhere is deleted.
void HelpCommandsTest::cleanup() {
    m_commands.reset();
    QDir::setCurrent(m_savedCurrent);
    m_elsewhere.reset();
    m_program.reset();
}

// A log that does not exist yet counts as empty, which lets a test poll while the script is still
// starting. Skipping empty parts drops the one after the final line break.
QStringList HelpCommandsTest::viewerLog() const {
    QFile log(m_program->filePath(QStringLiteral("viewer.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Three calls give one start and two request lines: the first call passes the anchor as an
// argument, the later ones write it to the running viewer's input.
void HelpCommandsTest::helpStartsViewerOnceThenShowsItAgain() {
    m_commands->showHelp();
    QVERIFY(viewer()->waitForStarted());
    const qint64 processId = viewer()->processId();
    m_commands->showHelp();
    m_commands->showHelp();
    QCOMPARE(viewer()->state(), QProcess::Running);
    QCOMPARE(viewer()->processId(), processId);

    // Ending the reader ends the viewer, which has then read every request.
    m_commands.reset();
    // The script reports its directory with symbolic links resolved, hence the canonical path for
    // a temporary directory that may lie behind one.
    QCOMPARE(viewerLog(), (QStringList{
                              "started in " + QDir(m_elsewhere->path()).canonicalPath(),
                              "argument " + m_paths.helpFile,
                              "argument BrindlowE-Reader",
                              "request BrindlowE-Reader",
                              "request BrindlowE-Reader",
                              "ended",
                          }));
}

void HelpCommandsTest::viewerClosedByUserIsStartedAgain() {
    m_commands->showHelp();
    // Waits for the start line and both arguments. Killing the script earlier could cut these off
    // and spoil the counts below.
    QTRY_COMPARE(viewerLog().size(), 3);
    viewer()->kill();
    QVERIFY(viewer()->waitForFinished());
    m_commands->showHelp();
    QVERIFY(viewer()->waitForStarted());
    m_commands.reset();
    const QStringList log = viewerLog();
    QCOMPARE(log.filter(QStringLiteral("started in ")).size(), 2);
    QCOMPARE(log.filter(QStringLiteral("argument BrindlowE-Reader")).size(), 2);
    // The second showHelp() has to start a new process with arguments, not write to the dead one.
    // The killed script could not log its end, so the last line comes from the second viewer.
    QCOMPARE(log.filter(QStringLiteral("request ")).size(), 0);
    QCOMPARE(log.last(), QStringLiteral("ended"));
}

void HelpCommandsTest::missingHelpFileIsSilent_data() {
    QTest::addColumn<bool>("realViewer");
    QTest::newRow("fake viewer") << false;
    QTest::newRow("real viewer") << true;
}

void HelpCommandsTest::missingHelpFileIsSilent() {
    QFETCH(bool, realViewer);
    QVERIFY(QFile::remove(m_paths.helpFile));
    // The program has to be set before the first showHelp(), which starts it.
    if (realViewer)
        m_commands->setViewerProgram(QStringLiteral(BRINDLOW_HELP_VIEWER));
    MessageBoxRecorder boxes;
    m_commands->showHelp();
    QVERIFY(viewer()->waitForStarted());
    m_commands->showHelp();
    QCOMPARE(viewer()->state(), QProcess::Running);
    QVERIFY(boxes.boxes().isEmpty());
    // The path is still handed over although the file is gone, so a missing help file does not
    // keep the viewer from starting.
    QCOMPARE(viewer()->arguments(),
             (QStringList{m_paths.helpFile, QStringLiteral("BrindlowE-Reader")}));
}

void HelpCommandsTest::viewerThatCannotStartIsReported_data() {
    QTest::addColumn<bool>("viewerExists");
    QTest::newRow("viewer missing") << false;
    QTest::newRow("viewer not executable") << true;
}

void HelpCommandsTest::viewerThatCannotStartIsReported() {
    QFETCH(bool, viewerExists);
    const QString viewerPath = m_paths.helpViewer;
    // Dropping the execute permission that init() added leaves a file that exists but cannot be
    // started; the other row has no file at all.
    if (viewerExists)
        QVERIFY(QFile::setPermissions(viewerPath, QFile::ReadOwner | QFile::WriteOwner));
    else
        QVERIFY(QFile::remove(viewerPath));
    MessageBoxRecorder boxes;
    // The failure has to come out of runHandler() as exactly one critical box that names the
    // viewer's path.
    runHandler([this] { m_commands->showHelp(); });
    QCOMPARE(boxes.texts(), QStringList{"Cannot open file " + viewerPath + "."});
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
}

void HelpCommandsTest::realViewerRunsUntilReaderEnds() {
    m_commands->setViewerProgram(QStringLiteral(BRINDLOW_HELP_VIEWER));
    m_commands->showHelp();
    QVERIFY(viewer()->waitForStarted());
    m_commands->showHelp();
    QCOMPARE(viewer()->state(), QProcess::Running);
    // Both start with failing values, so the checks at the end also fail if the finished signal
    // never arrives.
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    // Must be connected before the reset, during which the process ends. The captured locals
    // outlive the process.
    connect(viewer(), &QProcess::finished, [&](int code, QProcess::ExitStatus status) {
        exitCode = code;
        exitStatus = status;
    });
    // The viewer leaves by itself when the reader's end closes its input; it is not killed.
    m_commands.reset();
    QCOMPARE(exitStatus, QProcess::NormalExit);
    QCOMPARE(exitCode, 0);
}

void HelpCommandsTest::allCommandsWorkBeforeABookIsOpened() {
    MessageBoxRecorder boxes;
    UrlRecorder browser;
    m_commands->showHelp();
    QVERIFY(viewer()->waitForStarted());
    m_commands->openMoreReadersPage();
    QCOMPARE(browser.urls().size(), 1);
    bool aboutShown = false;
    DialogDriver driver;
    // Registered before showAbout(), so that the answer is ready when the dialog opens; accepting
    // it lets the call return.
    driver.answer<QDialog>([&](QDialog* dialog) {
        aboutShown = dialog->windowTitle() == QStringLiteral("About Brindlow E-Reader");
        dialog->accept();
    });
    m_commands->showAbout();
    QVERIFY(aboutShown);
    QVERIFY(boxes.boxes().isEmpty());
}

QTEST_MAIN(HelpCommandsTest)
#include "tst_helpcommands.moc"
