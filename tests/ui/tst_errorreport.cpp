/*
 * Tests how an error message is punctuated for display, and that an error thrown inside a handler
 * ends up in a message box with that punctuation applied.
 */
#include "support/messageboxrecorder.h"
#include "ui/errorreport.h"

#include <QTest>

class ErrorReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void periodRule_data();
    void periodRule();
    void handlerErrorIsReportedInErrorBox();
};

void ErrorReportTest::periodRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gains a period") << "Cannot open file /b/files.txt"
                                           << "Cannot open file /b/files.txt.";
    QTest::newRow("exclamation mark does not") << "Not a valid zip file!"
                                               << "Not a valid zip file!";
    QTest::newRow("period stays single") << "Done."
                                         << "Done.";
    // Punctuation other than a period also keeps the message as it is, but the slash in the next
    // row does not count as such.
    QTest::newRow("comma does not") << "a,"
                                    << "a,";
    QTest::newRow("slash does") << "a/"
                                << "a/.";
    QTest::newRow("quote does not") << "'x'"
                                    << "'x'";
    QTest::newRow("digit does") << "Index 0"
                                << "Index 0.";
    // An empty message stays empty instead of becoming a lone period.
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorReportTest::periodRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withReportPeriod(message), shown);
}

void ErrorReportTest::handlerErrorIsReportedInErrorBox() {
    // Has to exist before the handlers run, so that it can record their boxes.
    MessageBoxRecorder recorder;
    // A handler that does not throw yields true and no box.
    QVERIFY(runHandler([] {}));
    QVERIFY(recorder.boxes().isEmpty());
    // The ReaderError does not leave runHandler, which returns false instead.
    QVERIFY(!runHandler([] { throw ReaderError(QStringLiteral("Incomplete Zip File")); }));
    // Exactly one box, which also makes the call to first() below valid.
    QCOMPARE(recorder.boxes().size(), 1);
    const RecordedBox box = recorder.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Brindlow E-Reader"));
    QCOMPARE(box.text, QStringLiteral("Incomplete Zip File."));
    QCOMPARE(box.icon, QMessageBox::Critical);
}

QTEST_MAIN(ErrorReportTest)
#include "tst_errorreport.moc"
