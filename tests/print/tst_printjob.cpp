#include "printtestcase.h"
#include "support/messageboxrecorder.h"
#include "ui/errorreport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// 200 lines fill three pages.
constexpr int kLines = 200;
constexpr int kPages = 3;

QList<QDialog*> progressWindows() {
    QList<QDialog*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("printProgressWindow") && widget->isVisible())
            windows.append(qobject_cast<QDialog*>(widget));
    return windows;
}

QString lineOf(QDialog& window, const char* name) {
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

QString statusOf(QDialog& window) {
    return lineOf(window, "statusLine");
}

void clickCancel(QDialog& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Cancel"))
            button->click();
}

void appendChange(QStringList& seen, const QString& text) {
    if (seen.isEmpty() || seen.last() != text)
        seen.append(text);
}

// Answers the next Print dialog with OK, the progress option as given.
void acceptNextPrint(DialogDriver& driver, bool showProgress = true) {
    driver.answer(QStringLiteral("Print"), [showProgress](QDialog& dialog) {
        checkBoxOf(dialog, QStringLiteral("Show print &progress"))->setChecked(showProgress);
        dialog.accept();
    });
}

// The status line of the progress window each time the window paints itself.
class ProgressPaintRecorder : public QObject {
public:
    ProgressPaintRecorder() { qApp->installEventFilter(this); }
    ~ProgressPaintRecorder() override { qApp->removeEventFilter(this); }

    const QStringList& statusLines() const { return m_statusLines; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            watched->objectName() == QStringLiteral("printProgressWindow"))
            m_statusLines.append(statusOf(*static_cast<QDialog*>(watched)));
        return false;
    }

private:
    QStringList m_statusLines;
};

QString pageStatus(int page) {
    return QStringLiteral("Printing page %1 from %2").arg(page).arg(kPages);
}

} // namespace

class PrintJobTest : public QObject {
    Q_OBJECT
private slots:
    void progressWindowShowsTheJob();
    void progressWindowPaintsWhileCounting();
    void noProgressWindowWithoutTheOption();
    void cancelInProgressWindow_data();
    void cancelInProgressWindow();
    void secondPrintRefusedWhileOneRuns();
    void printoutIsTheTextAtOk();
    void printerErrorEndsTheJob_data();
    void printerErrorEndsTheJob();
};

void PrintJobTest::progressWindowShowsTheJob() {
    PrintTestCase test;
    test.load(numberedLines(kLines));
    QStringList printerLines;
    QStringList statusLines;
    QStringList documentLines;
    int barMaximum = 0;
    int barValue = 0;
    bool modal = false;
    bool mainWindowEnabled = true;
    QPoint offCentre;
    Watcher watcher([&] {
        for (QDialog* window : progressWindows()) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Printing Status"));
            appendChange(printerLines, lineOf(*window, "printerLine"));
            appendChange(statusLines, statusOf(*window));
            appendChange(documentLines, lineOf(*window, "documentLine"));
            const auto* bar = window->findChild<QProgressBar*>();
            barMaximum = bar->maximum();
            barValue = std::max(barValue, bar->value());
            modal = modal || window->isModal() || QApplication::activeModalWidget() == window;
            mainWindowEnabled = mainWindowEnabled && test.window->isEnabled();
            offCentre =
                window->frameGeometry().center() - window->screen()->availableGeometry().center();
        }
    });
    DialogDriver driver;
    acceptNextPrint(driver);
    test.print();
    QCOMPARE(printerLines,
             (QStringList{"Searching printers ...", "Printing on printer " + test.outputPath()}));
    QCOMPARE(statusLines,
             (QStringList{"Printing pages:    calculation ...", "Printing page 1 from  ... ",
                          pageStatus(1), pageStatus(2), pageStatus(3)}));
    QCOMPARE(documentLines, QStringList{"<Unknown>"});
    QCOMPARE(barMaximum, 4 * kPages);
    QCOMPARE(barValue, 4 * kPages);
    QVERIFY(!modal);
    QVERIFY(mainWindowEnabled);
    QVERIFY(offCentre.manhattanLength() <= 6); // rounding and the frame
    QVERIFY(progressWindows().isEmpty());
    QCOMPARE(pdfPageCount(test.outputPath()), kPages);
}

// Painted before the pages are counted, and painted again and again while a long text is wrapped
// to count them: the window never looks frozen. Cancel pressed meanwhile stops the job before it
// starts.
void PrintJobTest::progressWindowPaintsWhileCounting() {
    PrintTestCase test;
    test.load(QByteArray("the harbour lantern shone over the river stone\r\n").repeated(100'000));
    const QString counting = QStringLiteral("Printing page 1 from  ... ");
    const ProgressPaintRecorder paints;
    Watcher watcher([&] {
        for (QDialog* window : progressWindows()) {
            window->update();
            if (statusOf(*window) == counting)
                clickCancel(*window);
        }
    });
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) {
        checkBoxOf(dialog, QStringLiteral("&Wrap lines"))->setChecked(true);
        dialog.accept();
    });
    test.print();
    const QStringList& painted = paints.statusLines();
    QVERIFY(!painted.isEmpty());
    QCOMPARE(painted.first(), QStringLiteral("Printing pages:    calculation ..."));
    QVERIFY2(painted.count(counting) >= 10, qPrintable(painted.join(QLatin1Char('|'))));
    QVERIFY(!QFile::exists(test.outputPath()));
}

void PrintJobTest::noProgressWindowWithoutTheOption() {
    PrintTestCase test;
    test.load(numberedLines(kLines));
    bool shown = false;
    Watcher watcher([&] { shown = shown || !progressWindows().isEmpty(); });
    DialogDriver driver;
    acceptNextPrint(driver, false);
    test.print();
    QVERIFY(!shown);
    QCOMPARE(pdfPageCount(test.outputPath()), kPages);
}

// Cancel is looked at before the job starts and before each page: pressed while the pages are
// counted, nothing is printed; pressed during page 2, pages 1 and 2 are.
void PrintJobTest::cancelInProgressWindow_data() {
    QTest::addColumn<QString>("pressedAt");
    QTest::addColumn<int>("pagesPrinted");
    QTest::newRow("before the count") << "Printing pages:    calculation ..." << 0;
    QTest::newRow("during page 2") << pageStatus(2) << 2;
}

void PrintJobTest::cancelInProgressWindow() {
    QFETCH(QString, pressedAt);
    QFETCH(int, pagesPrinted);
    PrintTestCase test;
    test.load(numberedLines(kLines));
    Watcher watcher([&] {
        for (QDialog* window : progressWindows())
            if (statusOf(*window) == pressedAt)
                clickCancel(*window);
    });
    DialogDriver driver;
    acceptNextPrint(driver);
    MessageBoxRecorder recorder;
    test.print();
    QVERIFY(recorder.texts().isEmpty());
    QVERIFY(progressWindows().isEmpty());
    if (pagesPrinted == 0)
        QVERIFY(!QFile::exists(test.outputPath()));
    else
        QCOMPARE(pdfPageCount(test.outputPath()), pagesPrinted);
}

// A Print chosen while a job prints goes through its own check, dialog and page count, then is
// refused where its job would start; the running job carries on to its last page.
void PrintJobTest::secondPrintRefusedWhileOneRuns() {
    PrintTestCase test;
    test.load(numberedLines(kLines));
    DialogDriver driver;
    acceptNextPrint(driver);
    acceptNextPrint(driver);
    MessageBoxRecorder recorder;
    // While both windows show, the first job is on page 2; page 1 is the second job's count.
    QStringList statusWithTwoWindows;
    Watcher observer([&] {
        const QList<QDialog*> windows = progressWindows();
        if (windows.size() == 2)
            for (QDialog* window : windows)
                statusWithTwoWindows.append(statusOf(*window));
    });
    bool printedAgain = false;
    Watcher trigger([&] {
        const QList<QDialog*> windows = progressWindows();
        if (printedAgain || windows.size() != 1 || statusOf(*windows.first()) != pageStatus(2))
            return;
        printedAgain = true;
        test.print();
    });
    test.print();
    QVERIFY(printedAgain);
    QCOMPARE(driver.answered(), 2);
    QCOMPARE(recorder.texts(), QStringList{"Printing in progress."});
    QVERIFY(statusWithTwoWindows.contains(pageStatus(1)));
    QCOMPARE(pdfPageCount(test.outputPath()), kPages);
    QVERIFY(pdfTexts(test.outputPath()).contains(QString::number(kLines)));
}

// The job prints from its own copy: a book opened while it prints does not reach the paper.
void PrintJobTest::printoutIsTheTextAtOk() {
    PrintTestCase test;
    test.load(numberedLines(kLines));
    bool replaced = false;
    Watcher watcher([&] {
        for (QDialog* window : progressWindows())
            if (!replaced && statusOf(*window) == pageStatus(1)) {
                test.load("another book\r\n");
                replaced = true;
            }
    });
    DialogDriver driver;
    acceptNextPrint(driver);
    test.print();
    QVERIFY(replaced);
    const QStringList printed = pdfTexts(test.outputPath());
    QCOMPARE(pdfPageCount(test.outputPath()), kPages);
    QCOMPARE(printed.count(QStringLiteral("line")), kLines);
    QVERIFY(!printed.contains(QStringLiteral("another")));
}

// A printer that refuses a page ends the job there; one that refuses the job as a whole says so
// once the job has ended, with every page drawn. Either way the progress window has closed.
void PrintJobTest::printerErrorEndsTheJob_data() {
    QTest::addColumn<int>("failAfterPages");
    QTest::addColumn<bool>("takesJobs");
    QTest::addColumn<int>("pagesDrawn");
    QTest::newRow("page refused") << 2 << true << 2;
    QTest::newRow("job refused") << -1 << false << kPages;
}

void PrintJobTest::printerErrorEndsTheJob() {
    QFETCH(int, failAfterPages);
    QFETCH(bool, takesJobs);
    QFETCH(int, pagesDrawn);
    PrintTestCase test;
    test.load(numberedLines(kLines));
    test.printers->failAfterPages = failAfterPages;
    test.printers->takesJobs = takesJobs;
    DialogDriver driver;
    acceptNextPrint(driver);
    MessageBoxRecorder recorder;
    test.print();
    QCOMPARE(recorder.texts(),
             QStringList{"Printing on printer " + test.outputPath() + " failed."});
    QVERIFY(progressWindows().isEmpty());
    QCOMPARE(pdfPageCount(test.outputPath()), pagesDrawn);
}

QTEST_MAIN(PrintJobTest)
#include "tst_printjob.moc"
