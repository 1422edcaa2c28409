/*
 * Checks which word wordAtCaret() picks for a caret column, one table row per case. A column
 * inside a word or right after it gives that word, and blanks further on still give the word
 * before them. Only blanks ahead of the first word look forward, and a line without words gives an
 * empty result.
 */
#include "find/wordatcaret.h"

#include <QTest>

class WordAtCaretTest : public QObject {
    Q_OBJECT
private slots:
    void word_data();
    void word();
};

// Columns count bytes from 0: in "hello world", 5 is the blank after "hello" and 6 is the "w".
void WordAtCaretTest::word_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("inside a word") << QByteArray("hello world") << 8 << QByteArray("world");
    QTest::newRow("on its first character")
        << QByteArray("hello world") << 6 << QByteArray("world");
    QTest::newRow("right after a word") << QByteArray("hello world") << 5 << QByteArray("hello");
    // Column 7 is the last blank, directly before "world", yet the word before still wins.
    QTest::newRow("blanks after a word: the word before")
        << QByteArray("hello   world") << 7 << QByteArray("hello");
    QTest::newRow("before the first word")
        << QByteArray("   alpha beta") << 1 << QByteArray("alpha");
    QTest::newRow("column 0 with leading blanks")
        << QByteArray("   alpha beta") << 0 << QByteArray("alpha");
    QTest::newRow("column 0") << QByteArray("alpha beta") << 0 << QByteArray("alpha");
    QTest::newRow("past the end of the line")
        << QByteArray("alpha beta") << 40 << QByteArray("beta");
    QTest::newRow("trailing blanks") << QByteArray("alpha   ") << 7 << QByteArray("alpha");
    QTest::newRow("punctuation belongs to the word")
        << QByteArray("said: \"No!\" he") << 8 << QByteArray("\"No!\"");
    QTest::newRow("tabs and control codes are delimiters")
        << QByteArray("\tone\x01two") << 2 << QByteArray("one");
    // The byte 0xe9 is negative where char is signed, so a plain comparison with the blank would
    // wrongly split the word there.
    QTest::newRow("code page letters are word characters")
        << QByteArray("un caf\xe9 cr\xe8me") << 4 << QByteArray("caf\xe9");
    QTest::newRow("empty line") << QByteArray() << 0 << QByteArray();
    QTest::newRow("blank line") << QByteArray("    ") << 2 << QByteArray();
}

void WordAtCaretTest::word() {
    QFETCH(QByteArray, line);
    QFETCH(int, column);
    QFETCH(QByteArray, word);
    const std::string text = line.toStdString();
    QCOMPARE(QByteArray::fromStdString(std::string(wordAtCaret(text, column))), word);
}

QTEST_APPLESS_MAIN(WordAtCaretTest)
#include "tst_wordatcaret.moc"
