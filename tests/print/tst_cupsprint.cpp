/*
 * Prints through a real CUPS scheduler and checks the PDF that comes out, the report of a refused
 * job and the report of a deleted queue. initTestCase starts a private cupsd, points the
 * environment at it and creates two queues; without root or the needed programs the whole test is
 * skipped. The tests share these queues and run in the order of their declaration, and the last
 * one deletes the default queue, so it has to stay last. Cleanup compares the output folder with
 * the list taken at the start and removes what the run added.
 */
#include "print/printcommands.h"
#include "printfixture.h"
#include "printtestcase.h"
#include "support/messageboxrecorder.h"
#include "textview/textviewfixture.h"
#include "ui/errorreport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("brindlowpdf");
const QString kOtherQueue = QStringLiteral("brindlowother");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

bool writeFile(const QString& path, const QString& text) {
    // The size is compared in UTF-8 bytes, so a short write counts as a failure. The file is
    // closed on return, before cupsd reads it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Where cups-pdf puts the files of this user's jobs.
QString cupsPdfOutput() {
    // This default holds unless the configuration has a line starting with "Out "; with several
    // such lines the last one wins.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile config(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (config.open(QIODevice::ReadOnly))
        for (const QByteArray& line : config.readAll().split('\n'))
            if (line.startsWith("Out "))
                out = QString::fromUtf8(line.mid(4)).trimmed();
    // The home folder comes from the user database, not from HOME, because initTestCase has
    // already pointed HOME at the temporary folder when it calls this.
    const passwd* user = getpwuid(getuid());
    return out.replace(QStringLiteral("${HOME}"),
                       QString::fromLocal8Bit(user ? user->pw_dir : "/root"));
}

QStringList pdfFilesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

} // namespace

// Prints through CUPS to a cups-pdf queue of a scheduler of the test's own: its own
// configuration, spool and socket, reached through CUPS_SERVER. The machine's scheduler, its
// default printer and the user's printer options are left alone.
class CupsPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsOnTheDefaultQueue();
    void refusedJobIsReported();
    void deletedQueueIsNotValid();

private:
    bool lpadmin(const QStringList& arguments);
    // How many jobs the scheduler has had on the queue, finished or not.
    int jobCount(const QString& queue) const;

    QTemporaryDir m_folder;
    QProcess m_scheduler;
    QString m_output;
    bool m_outputExisted = false;
    QStringList m_outputBefore;
};

// The command inherits this process's environment, so it must run only after CUPS_SERVER is set;
// before that it would change the machine's own scheduler.
bool CupsPrintTest::lpadmin(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("lpadmin"), arguments) == 0;
}

int CupsPrintTest::jobCount(const QString& queue) const {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {"-W", "all", "-o", queue});
    lpstat.waitForFinished(30000);
    // lpstat prints one line per job, so line ends are counted. If it fails to run, the count is
    // 0.
    return QString::fromUtf8(lpstat.readAllStandardOutput()).count(QLatin1Char('\n'));
}

void CupsPrintTest::initTestCase() {
    if (geteuid() != 0)
        QSKIP("The CUPS print test needs root: cupsd and the cups-pdf backend run as root.");
    for (const QString& needed :
         {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("/usr/sbin/lpadmin"),
          QStringLiteral("/usr/sbin/cupsreject"), kBackend, kPpd})
        if (!QFile::exists(needed))
            QSKIP(qPrintable(needed + " is missing: install cups, cups-client and "
                                      "printer-driver-cups-pdf to run the CUPS print test."));
    QVERIFY(m_folder.isValid());
    const QString root = m_folder.path();
    for (const char* sub : {"conf", "spool", "cache", "state", "tmp", "log", "home"})
        QVERIFY(QDir(root).mkpath(QString::fromLatin1(sub)));
    // The filters run as an unprivileged user and must reach the folders.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    // Qt's file permissions have no sticky bit, hence the external chmod.
    QVERIFY(QProcess::execute(QStringLiteral("chmod"), {"1777", root + "/tmp"}) == 0);
    const QString socket = root + QStringLiteral("/cups.sock");
    QVERIFY(writeFile(root + "/conf/cupsd.conf",
                      "Listen " + socket +
                          "\nWebInterface No\nBrowsing No\nLogLevel warn\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                          "</Policy>\n"));
    QVERIFY(writeFile(root + "/conf/cups-files.conf",
                      "ServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\nCacheDir " +
                          root + "/cache\nStateDir " + root + "/state\nTempDir " + root +
                          "/tmp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                          "AccessLog " +
                          root + "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " +
                          root + "/log/page_log\n"));
    // With -f cupsd stays in the foreground, so m_scheduler remains the scheduler's own process
    // and cleanup can terminate it.
    m_scheduler.start(QStringLiteral("/usr/sbin/cupsd"), {"-f", "-c", root + "/conf/cupsd.conf",
                                                          "-s", root + "/conf/cups-files.conf"});
    QVERIFY(m_scheduler.waitForStarted());
    // A started process is not yet listening; the commands below need the socket to exist.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

    // Everything this process asks of CUPS goes to the private scheduler, and nothing of the
    // user's own choice of printer gets in the way.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    // CUPS keeps a user's printer options under HOME, and PRINTER or LPDEST would take precedence
    // over the default queue set below.
    qputenv("HOME", (root + "/home").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // After -p, the option -E enables the queue and lets it accept jobs; placed before -p it would
    // ask for encryption instead.
    QVERIFY(lpadmin({"-p", kQueue, "-E", "-v", "cups-pdf:/", "-P", kPpd}));
    QVERIFY(lpadmin({"-p", kOtherQueue, "-E", "-v", "cups-pdf:/", "-P", kPpd}));
    QVERIFY(lpadmin({"-d", kQueue}));

    m_output = cupsPdfOutput();
    m_outputExisted = QFileInfo::exists(m_output);
    m_outputBefore = pdfFilesIn(m_output);
}

void CupsPrintTest::cleanupTestCase() {
    // The scheduler is also not running when initTestCase skipped before starting it; then there
    // is no list of earlier files to compare with.
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    m_scheduler.terminate();
    m_scheduler.waitForFinished(10000);
    for (const QString& file : pdfFilesIn(m_output))
        if (!m_outputBefore.contains(file))
            QFile::remove(m_output + "/" + file);
    // rmdir removes only an empty folder, so files left by others keep it in place.
    if (!m_outputExisted)
        QDir().rmdir(m_output);
}

void CupsPrintTest::printsOnTheDefaultQueue() {
    // Confirms that Qt sees the private scheduler before anything is printed.
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);
    QWidget window;
    auto* view = new TextView(&window);
    (new QVBoxLayout(&window))->addWidget(view);
    view->load(bufferOf(numberedLines(200)));
    auto* commands = new PrintCommands(view, &window);
    window.show();

    QString lastStatus;
    // The progress window is read while the job runs, since its text can no longer be fetched once
    // it is gone; lastStatus keeps the last one seen.
    Watcher watcher([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("printProgressWindow"))
                lastStatus = widget->findChild<QLabel*>(QStringLiteral("statusLine"))->text();
    });
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.accept(); });
    MessageBoxRecorder recorder;
    runHandler([&] { commands->print(); });
    QVERIFY(recorder.texts().isEmpty());
    QCOMPARE(driver.answered(), 1);

    // "Printing page n from n": the job's own count of its pages.
    const QStringList status = lastStatus.split(' ');
    // "Printing page 4 from 4" splits into five words, with the numbers at 2 and 4. Equal numbers
    // mean that the last status seen was that of the final page.
    QCOMPARE(status.size(), 5);
    QCOMPARE(status[2], status[4]);
    const int pages = status[4].toInt();
    QVERIFY(pages >= 2);

    QString produced;
    // The job is processed by the scheduler after print() has returned, so the folder is polled
    // for a file that was not there before. Asking for a page count above 0 also passes over a
    // file still being written, for which pdfPageCount may give -1.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString& file : pdfFilesIn(m_output))
                if (!m_outputBefore.contains(file))
                    produced = m_output + "/" + file;
            return !produced.isEmpty() && pdfPageCount(produced) > 0;
        }(),
        90000);
    QCOMPARE(pdfPageCount(produced), pages);
}

// A queue set to reject jobs takes none: the job is drawn, then reported as refused.
void CupsPrintTest::refusedJobIsReported() {
    PrintTestCase test;
    test.load(numberedLines(20));
    // The commands inside PrintTestCase print to a file of their own; these are made without
    // printers of the test's, so they go to the CUPS queue.
    auto* commands = new PrintCommands(test.view, test.window.get());
    // The earlier test has left a job on this queue, so only the difference counts.
    const int jobsBefore = jobCount(kQueue);
    QVERIFY(QProcess::execute(QStringLiteral("cupsreject"), {kQueue}) == 0);
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.accept(); });
    MessageBoxRecorder recorder;
    runHandler([&] { commands->print(); });
    // Accepting is restored before the other checks, because a failed QCOMPARE leaves the function
    // at once and the queue would go on rejecting.
    QVERIFY(QProcess::execute(QStringLiteral("cupsaccept"), {kQueue}) == 0);
    QCOMPARE(driver.answered(), 1);
    QCOMPARE(recorder.texts(), QStringList{"Printing on printer " + kQueue + " failed."});
    QCOMPARE(jobCount(kQueue), jobsBefore);
}

// The printer of the run stays the one chosen at its first Print: once its queue is deleted,
// Print says so before the dialog instead of turning to the new default.
void CupsPrintTest::deletedQueueIsNotValid() {
    PrintTestCase test;
    test.load(numberedLines(20));
    auto* commands = new PrintCommands(test.view, test.window.get());
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.reject(); });
    MessageBoxRecorder recorder;
    runHandler([&] { commands->print(); });
    QCOMPARE(driver.answered(), 1);

    QVERIFY(lpadmin({"-x", kQueue}));
    QVERIFY(lpadmin({"-d", kOtherQueue}));
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.accept(); });
    runHandler([&] { commands->print(); });
    // Still 1: the second Print never opened the dialog, although an accepting answer was ready
    // for it.
    QCOMPARE(driver.answered(), 1);
    // The recorder covers both runs, so this also shows that cancelling the first dialog gave no
    // message.
    QCOMPARE(recorder.texts(), QStringList{"Printer selected is not valid."});
    // No test prints on the other queue, so a plain 0 shows that the job was not diverted to the
    // new default.
    QCOMPARE(jobCount(kOtherQueue), 0);
}

QTEST_MAIN(CupsPrintTest)
#include "tst_cupsprint.moc"
