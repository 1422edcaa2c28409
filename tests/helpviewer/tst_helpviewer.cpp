/*
 * Drives the help viewer's window and the request reader from outside, through what a user or the
 * calling program would notice. The window tests open a help file, then judge the result by the
 * status bar message and by the paragraph standing at the top of the page. An empty message means
 * that file and topic were both found. Most of them use a generated file that is written afresh
 * before each test, and one walks through the links of the bundled help. The last test needs no
 * window and feeds the request reader through a pipe.
 */
#include "helpviewerwindow.h"
#include "requestreader.h"

#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <unistd.h>

namespace {

// A help text long enough to scroll, with one topic at the top and one far down.
QByteArray longHelpText() {
    // The same 200 paragraphs stand before and after the far heading. Those after it leave room to
    // scroll, so the heading can reach the top edge instead of stopping where the document ends.
    QByteArray paragraphs;
    for (int i = 0; i < 200; ++i)
        paragraphs += "<p>Paragraph " + QByteArray::number(i) + "</p>";
    return "<html><body><h1><a name=\"top\"></a>Top</h1>" + paragraphs +
           "<h2><a name=\"far\"></a>Far</h2>" + paragraphs + "<p>The end.</p></body></html>";
}

// The text of the line at the top of the browser's page.
QString topLineText(const QTextBrowser* browser) {
    // The point is counted from the corner of the visible area, not of the document, so the answer
    // changes with scrolling. The whole paragraph is returned, even if it wraps.
    return browser->cursorForPosition(QPoint(10, 10)).block().text();
}

// The anchors that the links of a document point to within the document.
QStringList internalLinkTargets(const QTextDocument* document) {
    QStringList targets;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // A link whose text changes format spans several fragments and is then listed once for
            // each.
            const QString href = fragment.fragment().charFormat().anchorHref();
            // Keeps "#far" as "far" and passes over links that lead to other documents.
            if (href.startsWith(QLatin1Char('#')))
                targets.append(href.mid(1));
        }
    }
    return targets;
}

} // namespace

// The help viewer's window and the requests it reads from the reader.
class HelpViewerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void opensAtTopic_data();
    void opensAtTopic();
    void missingFileIsSaid();
    void missingTopicIsSaid();
    void showTopicBringsWindowBackAtTopic();
    void bundledHelpFileHasItsTopics();
    void requestsAreReadLineByLine();

private:
    QString m_helpFile;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and each data row, so every one starts with a new
// folder. The file is closed, and so flushed, when this returns.
void HelpViewerTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_helpFile = m_dir->filePath(QStringLiteral("brindlow.hlp"));
    QFile file(m_helpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(longHelpText());
}

void HelpViewerTest::opensAtTopic_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    QTest::newRow("topic at the top") << "top"
                                      << "Top";
    QTest::newRow("topic far down") << "far"
                                    << "Far";
}

void HelpViewerTest::opensAtTopic() {
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    HelpViewerWindow viewer;
    viewer.openHelp(m_helpFile, topic);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Retried, because scrolling may settle only after the window has been laid out.
    QTRY_COMPARE(topLineText(viewer.browser()), heading);
    QCOMPARE(viewer.statusBar()->currentMessage(), QString());
}

void HelpViewerTest::missingFileIsSaid() {
    HelpViewerWindow viewer;
    const QString missing = m_dir->filePath(QStringLiteral("absent.hlp"));
    viewer.openHelp(missing, QStringLiteral("top"));
    // The test never calls show(), so openHelp() has to show the window even when there is nothing
    // to read.
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.statusBar()->currentMessage(),
             QStringLiteral("The help file %1 was not found.").arg(missing));
    QVERIFY(viewer.browser()->toPlainText().isEmpty());
}

void HelpViewerTest::missingTopicIsSaid() {
    HelpViewerWindow viewer;
    viewer.openHelp(m_helpFile, QStringLiteral("nowhere"));
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.statusBar()->currentMessage(),
             QStringLiteral("The topic nowhere is not in the help file %1.").arg(m_helpFile));
    // The page is loaded to its last line although the topic is unknown, and it stays at its
    // beginning.
    QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("The end.")));
    QCOMPARE(topLineText(viewer.browser()), QStringLiteral("Top"));
}

void HelpViewerTest::showTopicBringsWindowBackAtTopic() {
    HelpViewerWindow viewer;
    viewer.openHelp(m_helpFile, QStringLiteral("top"));
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.showMinimized();
    // Without this wait, the check below that the window is no longer minimized could pass before
    // it ever was.
    QTRY_VERIFY(viewer.isMinimized());
    viewer.showTopic(QStringLiteral("far"));
    QTRY_VERIFY(!viewer.isMinimized());
    QVERIFY(viewer.isVisible());
    QTRY_COMPARE(topLineText(viewer.browser()), QStringLiteral("Far"));
}

void HelpViewerTest::bundledHelpFileHasItsTopics() {
    HelpViewerWindow viewer;
    viewer.openHelp(QStringLiteral(BRINDLOW_HELP_FILE), QStringLiteral("BrindlowE-Reader"));
    QCOMPARE(viewer.statusBar()->currentMessage(), QString());
    QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Brindlow E-Reader Help"));
    const QStringList targets = internalLinkTargets(viewer.browser()->document());
    // Guards the loop below, which would pass without checking anything if no links were found.
    QVERIFY(targets.size() >= 8);
    for (const QString& target : targets) {
        viewer.showTopic(target);
        // Stops at the first link without a topic and names it, so its message cannot be blamed on
        // a later link.
        QVERIFY2(viewer.statusBar()->currentMessage().isEmpty(), qPrintable(target));
    }
}

void HelpViewerTest::requestsAreReadLineByLine() {
    int pipeEnds[2];
    QCOMPARE(::pipe(pipeEnds), 0);
    RequestReader reader(pipeEnds[0]);
    QSignalSpy topics(&reader, &RequestReader::topicRequested);
    QSignalSpy ended(&reader, &RequestReader::ended);

    // Holds a full line, an empty line and the start of a third. Only "alpha" may be announced:
    // the empty line is no request, and "be" has to wait for its line end.
    const QByteArray first = "alpha\n\nbe";
    QCOMPARE(::write(pipeEnds[1], first.data(), first.size()), first.size());
    QVERIFY(topics.wait());
    QCOMPARE(topics.size(), 1);
    QCOMPARE(topics.first().first().toString(), QStringLiteral("alpha"));

    // Completes the line begun by the earlier write, so the two pieces must arrive joined as
    // "beta".
    const QByteArray rest = "ta\n";
    QCOMPARE(::write(pipeEnds[1], rest.data(), rest.size()), rest.size());
    QVERIFY(topics.wait());
    QCOMPARE(topics.last().first().toString(), QStringLiteral("beta"));
    QVERIFY(ended.isEmpty());

    ::close(pipeEnds[1]);
    // Closing the only write end gives the reader its end of file. The count below shows that the
    // end itself adds no request.
    QVERIFY(ended.wait());
    QCOMPARE(topics.size(), 2);
    ::close(pipeEnds[0]);
}

QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
