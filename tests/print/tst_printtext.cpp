/*
 * Checks how PrintText splits a text into rows for printing: one row per line at first, and after
 * wrap() rows that fit a given width. The helpers read back the text and the line number of each
 * row, where 0 marks a row that continues the line above. Widths are counted in characters, which
 * works only as long as the font gives them all the same width.
 */
#include "print/printtext.h"
#include "textview/textrenderer.h"

#include <QFontMetricsF>
#include <QTest>

namespace {

// A width that holds exactly `cells` characters of the design font after the indent.
qreal widthOf(const TextRenderer& renderer, int cells) {
    const qreal cell = QFontMetricsF(renderer.style().font).horizontalAdvance(QLatin1Char('x'));
    // Half a cell is added so that rounding cannot push out the last character, while one more
    // still does not fit: 10 cells leave room for 10.5.
    return renderer.style().leftIndent + cells * cell + cell / 2;
}

QStringList rowsOf(const PrintText& text) {
    QStringList rows;
    for (int i = 0; i < text.rowCount(); ++i)
        rows.append(text.rows().lineText(i));
    return rows;
}

QList<int> numbersOf(const PrintText& text) {
    QList<int> numbers;
    for (int i = 0; i < text.rowCount(); ++i)
        numbers.append(text.lineNumber(i));
    return numbers;
}

} // namespace

class PrintTextTest : public QObject {
    Q_OBJECT
private slots:
    void wrap_data();
    void wrap();
    void wrapPausesEveryFewThousandRows_data();
    void wrapPausesEveryFewThousandRows();
    void unwrappedRowsAreTheLines();
    void copyIsIndependentOfItsSource();
};

void PrintTextTest::wrap_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("a line that fits stays whole, its tab too")
        << QByteArray("a\tb\r\nabc def") << 12 << QStringList{"a\tb", "abc def"}
        << QList<int>{1, 2};
    QTest::newRow("after the last blank that fits")
        << QByteArray("aaaa bbbb cccc") << 10 << QStringList{"aaaa bbbb ", "cccc"}
        << QList<int>{1, 0};
    // The ten letters fill the row. The blank after them stays at its end, one past the width, and
    // does not open the next row.
    QTest::newRow("a blank just past the width ends the row")
        << QByteArray("aaaaaaaaaa bbb") << 10 << QStringList{"aaaaaaaaaa ", "bbb"}
        << QList<int>{1, 0};
    // 25 letters without a blank are cut into 10, 10 and 5.
    QTest::newRow("a word wider than the page is cut")
        << QByteArray("abcdefghijklmnopqrstuvwxy") << 10
        << QStringList{"abcdefghij", "klmnopqrst", "uvwxy"} << QList<int>{1, 0, 0};
    // The 14 letters do not fit behind the tab, so the row breaks after its blanks; the word is
    // then cut at 12, leaving 2.
    QTest::newRow("tabs of a split line become its blanks")
        << QByteArray("a\tbbbbbbbbbbbbbb") << 12 << QStringList{"a        ", "bbbbbbbbbbbb", "bb"}
        << QList<int>{1, 0, 0};
    // The empty line keeps a row and a number of its own, 3, and the continued row does not use
    // one up.
    QTest::newRow("numbers go on after a split line")
        << QByteArray("one\r\naaaa bbbb cccc\r\n\r\nfour") << 10
        << QStringList{"one", "aaaa bbbb ", "cccc", "", "four"} << QList<int>{1, 2, 0, 3, 4};
}

void PrintTextTest::wrap() {
    QFETCH(QByteArray, text);
    QFETCH(int, cells);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, numbers);
    const TextRenderer renderer;
    PrintText copy(std::string_view(text.constData(), text.size()));
    // Counts lines of the text, not rows, so wrapping must leave it unchanged.
    const int lines = copy.lineCount();
    copy.wrap(renderer, widthOf(renderer, cells), [] {});
    QCOMPARE(rowsOf(copy), rows);
    QCOMPARE(numbersOf(copy), numbers);
    QCOMPARE(copy.lineCount(), lines);
}

// The pauses let the window paint while a long text is wrapped; rows split off a line count.
void PrintTextTest::wrapPausesEveryFewThousandRows_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pauses");
    // Pauses fall at rows 4096, 8192 and 12288; the 5 rows left over bring no further one.
    QTest::newRow("short lines") << QByteArray("aaaa\r\n") << 3 * 4096 + 5 << 3;
    QTest::newRow("too few rows") << QByteArray("aaaa\r\n") << 4095 << 0;
    // At 5 cells each line splits into "aaaa " and "bbbb", so 4096 lines make 8192 rows and two
    // pauses.
    QTest::newRow("split lines") << QByteArray("aaaa bbbb\r\n") << 4096 << 2;
}

void PrintTextTest::wrapPausesEveryFewThousandRows() {
    QFETCH(QByteArray, line);
    QFETCH(int, lines);
    QFETCH(int, pauses);
    const QByteArray text = line.repeated(lines);
    const TextRenderer renderer;
    PrintText copy(std::string_view(text.constData(), text.size()));
    int paused = 0;
    copy.wrap(renderer, widthOf(renderer, 5), [&] { ++paused; });
    QCOMPARE(paused, pauses);
}

void PrintTextTest::unwrappedRowsAreTheLines() {
    // Until wrap() is called a line of any length is one row, and the line end that closes the
    // text does not start a third.
    const QByteArray text = "first\r\nsecond line, longer than any page could hold at all\r\n";
    PrintText copy(std::string_view(text.constData(), text.size()));
    QCOMPARE(rowsOf(copy), (QStringList{"first", "second line, longer than any page could hold "
                                                 "at all"}));
    QCOMPARE(numbersOf(copy), (QList<int>{1, 2}));
}

void PrintTextTest::copyIsIndependentOfItsSource() {
    QByteArray text = "kept\r\n";
    const PrintText copy(std::string_view(text.constData(), text.size()));
    // Overwrites the bytes the view pointed to. Had PrintText kept only the view, the row would
    // now read as x's.
    text.fill('x');
    QCOMPARE(rowsOf(copy), QStringList{"kept"});
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(PrintTextTest)
#include "tst_printtext.moc"
