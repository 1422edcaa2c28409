/*
 * Pins down the tab arithmetic: the next stop after a column, the display column of a character,
 * the text with its tabs turned into blanks, and the way back from a column to a character.
 * Columns count from 0 and the stops lie at 9, 17, 25 and so on, 8 apart after the first. Each
 * table of rows feeds the test that bears its name without the "_data" ending.
 */
#include "textmodel/tablayout.h"

#include <QTest>

namespace {

// The view borrows the array's bytes, so the array has to outlive it.
std::string_view bytesOf(const QByteArray& line) {
    return std::string_view(line.constData(), line.size());
}

} // namespace

class TabLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void tabStops_data();
    void tabStops();
    void displayColumns_data();
    void displayColumns();
    void expandedText_data();
    void expandedText();
    void characterAtColumn_data();
    void characterAtColumn();
};

void TabLayoutTest::tabStops_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("nextStop");
    QTest::newRow("line start") << 0 << 9;
    QTest::newRow("before the first stop") << 8 << 9;
    // A column already on a stop moves to the following one, so a tab is at least one column wide.
    QTest::newRow("on the first stop") << 9 << 17;
    QTest::newRow("before the second stop") << 16 << 17;
    QTest::newRow("on the second stop") << 17 << 25;
    QTest::newRow("between later stops") << 30 << 33;
    QTest::newRow("on a later stop") << 33 << 41;
}

void TabLayoutTest::tabStops() {
    QFETCH(int, column);
    QFETCH(int, nextStop);
    QCOMPARE(tablayout::nextTabStop(column), nextStop);
}

void TabLayoutTest::displayColumns_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("column");
    QTest::newRow("plain") << QByteArray("abcdef") << 4 << 4;
    QTest::newRow("after a leading tab") << QByteArray("\tx") << 1 << 9;
    QTest::newRow("after two tabs") << QByteArray("\t\tx") << 2 << 17;
    QTest::newRow("after three tabs") << QByteArray("\t\t\tx") << 3 << 25;
    // Eight characters fill columns 0 to 7; the tab stands at 8 and is one column wide. With nine
    // characters, in the next row, it starts at 9 and reaches 17.
    QTest::newRow("tab right before a stop") << QByteArray("12345678\tx") << 9 << 9;
    QTest::newRow("tab on a stop") << QByteArray("123456789\tx") << 10 << 17;
    QTest::newRow("tab after the second stop") << QByteArray("12345678901234567890\tx") << 21 << 25;
    // "a" is at column 0, the tab runs from 1 to 9 and "b" ends at 10. Two more places past the
    // end make 12.
    QTest::newRow("past the end counts blanks") << QByteArray("a\tb") << 5 << 12;
}

void TabLayoutTest::displayColumns() {
    QFETCH(QByteArray, line);
    QFETCH(int, index);
    QFETCH(int, column);
    QCOMPARE(tablayout::displayColumn(bytesOf(line), index), column);
}

void TabLayoutTest::expandedText_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("maxColumns");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no tab") << QByteArray("word") << 80 << 0 << QString("word");
    QTest::newRow("leading tab") << QByteArray("\tx") << 80 << 0 << QString("         x");
    // The first tab fills columns 2 to 8 with seven blanks, the second columns 11 to 16 with six.
    QTest::newRow("tabs between words")
        << QByteArray("ab\tcd\tef") << 80 << 0 << QString("ab       cd      ef");
    // The limit falls inside the tab, so just three of its seven blanks are given.
    QTest::newRow("cut inside a tab") << QByteArray("ab\tcd") << 5 << 0 << QString("ab   ");
    // The literal is split because "C" is a hexadecimal digit and would otherwise join the escape
    // before it.
    QTest::newRow("code page bytes") << QByteArray("\x93"
                                                   "Caf\xE9\x94\x97")
                                     << 80 << 0 << QString::fromUtf8("\u201CCaf\u00E9\u201D\u2014");
    // Stops count from the start of the whole line: from column 12 the tab reaches 17, five
    // blanks. Starting at 16 in the next row, "c" puts its tab on 17, so it takes eight.
    QTest::newRow("rest of a line, tab before a stop")
        << QByteArray("\tx") << 80 << 12 << QString("     x");
    QTest::newRow("rest of a line, tab at a stop")
        << QByteArray("c\tx") << 80 << 16 << QString("c        x");
}

void TabLayoutTest::expandedText() {
    QFETCH(QByteArray, line);
    QFETCH(int, maxColumns);
    QFETCH(int, startColumn);
    QFETCH(QString, shown);
    QCOMPARE(tablayout::expand(bytesOf(line), maxColumns, startColumn), shown);
}

void TabLayoutTest::characterAtColumn_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("index");
    const QByteArray tabbed("ab\tcd");
    QTest::newRow("on a character") << tabbed << 1 << 1;
    QTest::newRow("tab start") << tabbed << 2 << 2;
    // The tab covers columns 2 to 8. Its first column gives the tab itself; column 4 already gives
    // the character behind it, although the tab's start is nearer.
    QTest::newRow("inside a tab") << tabbed << 4 << 3;
    QTest::newRow("after the tab") << tabbed << 9 << 3;
    QTest::newRow("line end") << tabbed << 11 << 5;
    QTest::newRow("past the end") << tabbed << 40 << 5;
}

void TabLayoutTest::characterAtColumn() {
    QFETCH(QByteArray, line);
    QFETCH(int, column);
    QFETCH(int, index);
    QCOMPARE(tablayout::characterAt(bytesOf(line), column), index);
}

QTEST_APPLESS_MAIN(TabLayoutTest)
#include "tst_tablayout.moc"
