#include "textmodel/tablayout.h"

#include <QTest>

namespace {

std::string_view bytesOf(const QByteArray& line) {
    return {line.constData(), static_cast<std::size_t>(line.size())};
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
    QTest::addColumn<qsizetype>("column");
    QTest::addColumn<qsizetype>("nextStop");
    QTest::newRow("line start") << qsizetype(0) << qsizetype(9);
    QTest::newRow("before the first stop") << qsizetype(8) << qsizetype(9);
    QTest::newRow("on the first stop") << qsizetype(9) << qsizetype(17);
    QTest::newRow("before the second stop") << qsizetype(16) << qsizetype(17);
    QTest::newRow("on the second stop") << qsizetype(17) << qsizetype(25);
    QTest::newRow("between later stops") << qsizetype(30) << qsizetype(33);
    QTest::newRow("on a later stop") << qsizetype(33) << qsizetype(41);
}

void TabLayoutTest::tabStops() {
    QFETCH(qsizetype, column);
    QFETCH(qsizetype, nextStop);
    QCOMPARE(tablayout::nextTabStop(column), nextStop);
}

void TabLayoutTest::displayColumns_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<qsizetype>("column");
    QTest::newRow("plain") << QByteArray("abcdef") << qsizetype(4) << qsizetype(4);
    QTest::newRow("after a leading tab") << QByteArray("\tx") << qsizetype(1) << qsizetype(9);
    QTest::newRow("after two tabs") << QByteArray("\t\tx") << qsizetype(2) << qsizetype(17);
    QTest::newRow("after three tabs") << QByteArray("\t\t\tx") << qsizetype(3) << qsizetype(25);
    QTest::newRow("tab right before a stop")
        << QByteArray("12345678\tx") << qsizetype(9) << qsizetype(9);
    QTest::newRow("tab on a stop") << QByteArray("123456789\tx") << qsizetype(10) << qsizetype(17);
    QTest::newRow("tab after the second stop")
        << QByteArray("12345678901234567890\tx") << qsizetype(21) << qsizetype(25);
    QTest::newRow("past the end counts blanks")
        << QByteArray("a\tb") << qsizetype(5) << qsizetype(12);
}

void TabLayoutTest::displayColumns() {
    QFETCH(QByteArray, line);
    QFETCH(qsizetype, index);
    QFETCH(qsizetype, column);
    QCOMPARE(tablayout::displayColumn(bytesOf(line), index), column);
}

void TabLayoutTest::expandedText_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qsizetype>("maxColumns");
    QTest::addColumn<qsizetype>("startColumn");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no tab") << QByteArray("word") << qsizetype(80) << qsizetype(0)
                            << QString("word");
    QTest::newRow("leading tab") << QByteArray("\tx") << qsizetype(80) << qsizetype(0)
                                 << QString("         x");
    QTest::newRow("tabs between words") << QByteArray("ab\tcd\tef") << qsizetype(80) << qsizetype(0)
                                        << QString("ab       cd      ef");
    QTest::newRow("cut inside a tab")
        << QByteArray("ab\tcd") << qsizetype(5) << qsizetype(0) << QString("ab   ");
    QTest::newRow("code page bytes")
        << QByteArray("\x93"
                      "Caf\xE9\x94\x97")
        << qsizetype(80) << qsizetype(0) << QString::fromUtf8("\u201CCaf\u00E9\u201D\u2014");
    QTest::newRow("rest of a line, tab before a stop")
        << QByteArray("\tx") << qsizetype(80) << qsizetype(12) << QString("     x");
    QTest::newRow("rest of a line, tab at a stop")
        << QByteArray("c\tx") << qsizetype(80) << qsizetype(16) << QString("c        x");
}

void TabLayoutTest::expandedText() {
    QFETCH(QByteArray, line);
    QFETCH(qsizetype, maxColumns);
    QFETCH(qsizetype, startColumn);
    QFETCH(QString, shown);
    QCOMPARE(tablayout::expand(bytesOf(line), maxColumns, startColumn), shown);
}

void TabLayoutTest::characterAtColumn_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qsizetype>("column");
    QTest::addColumn<qsizetype>("index");
    const QByteArray tabbed("ab\tcd");
    QTest::newRow("on a character") << tabbed << qsizetype(1) << qsizetype(1);
    QTest::newRow("tab start") << tabbed << qsizetype(2) << qsizetype(2);
    QTest::newRow("inside a tab") << tabbed << qsizetype(4) << qsizetype(3);
    QTest::newRow("after the tab") << tabbed << qsizetype(9) << qsizetype(3);
    QTest::newRow("line end") << tabbed << qsizetype(11) << qsizetype(5);
    QTest::newRow("past the end") << tabbed << qsizetype(40) << qsizetype(5);
}

void TabLayoutTest::characterAtColumn() {
    QFETCH(QByteArray, line);
    QFETCH(qsizetype, column);
    QFETCH(qsizetype, index);
    QCOMPARE(tablayout::characterAt(bytesOf(line), column), index);
}

QTEST_APPLESS_MAIN(TabLayoutTest)
#include "tst_tablayout.moc"
