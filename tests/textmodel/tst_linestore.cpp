/*
 * Checks how a line store splits raw bytes into lines, and that loading again or clearing leaves
 * nothing of the old text. A table of byte strings and expected lines feeds one test, which
 * compares the line count, then each line's text and length.
 */
#include "support/textbufferof.h"
#include "textmodel/linestore.h"

#include <QTest>

class LineStoreTest : public QObject {
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void loadReplacesText();
};

void LineStoreTest::load_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("one line without a break") << QByteArray("one") << QStringList{"one"};
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << QStringList{"one", "two"};
    QTest::newRow("lone LF") << QByteArray("one\ntwo") << QStringList{"one", "two"};
    // Behind "d", LF and then CR are two breaks, not one, so an empty line stands between them.
    QTest::newRow("mixed breaks") << QByteArray("a\r\nb\rc\nd\n\re")
                                  << QStringList{"a", "b", "c", "d", "", "e"};
    // A break ends a line rather than separating two: nothing follows the last one, so there are
    // two lines, not three.
    QTest::newRow("final break adds no line") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("final lone CR adds no line") << QByteArray("a\r") << QStringList{"a"};
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("only breaks") << QByteArray("\r\n\n\r") << QStringList{"", "", ""};
    QTest::newRow("empty lines between") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    // The explicit length of 9 carries the bytes behind the NUL into the array; without it the
    // literal would be cut there and the row would test nothing.
    QTest::newRow("NUL ends the text") << QByteArray("a\r\nb\0c\r\nd", 9) << QStringList{"a", "b"};
    QTest::newRow("NUL first") << QByteArray("\0a", 2) << QStringList();
    QTest::newRow("NUL after a break") << QByteArray("a\r\n\0b", 5) << QStringList{"a"};
    QTest::newRow("tabs kept") << QByteArray("a\tb") << QStringList{"a\tb"};
    QTest::newRow("code page bytes")
        << QByteArray("\x93quoted\x94 caf\xE9 \x97 \x80")
        << QStringList{QString::fromUtf8("\u201Cquoted\u201D caf\u00E9 \u2014 \u20AC")};
}

void LineStoreTest::load() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    LineStore store;
    store.load(bufferOf(bytes));
    // A wrong count leaves the test here, which keeps lines[i] in range below.
    QCOMPARE(store.lineCount(), lines.size());
    for (int i = 0; i < store.lineCount(); ++i) {
        QCOMPARE(store.lineText(i), lines[i]);
        QCOMPARE(store.lineLength(i), lines[i].size());
    }
}

void LineStoreTest::loadReplacesText() {
    LineStore store;
    store.load(bufferOf("first\r\nbook"));
    // One line replaces two, so a leftover line would show in the count.
    store.load(bufferOf("second"));
    QCOMPARE(store.lineCount(), 1);
    QCOMPARE(store.lineText(0), QString("second"));
    store.clear();
    QCOMPARE(store.lineCount(), 0);
}

QTEST_APPLESS_MAIN(LineStoreTest)
#include "tst_linestore.moc"
