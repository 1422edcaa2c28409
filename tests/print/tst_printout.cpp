/*
 * Prints short texts to a PDF and reads it back to check what reaches the paper and where.
 * printWith() sets the options in the dialog and prints; pdfRows() and pdfWords() then give the
 * words with their boxes in points, while colours() turns the page into an image and samples
 * pixels. Expected positions are computed from the view's font in screen pixels, scaled by
 * kPointsPerScreenPixel and moved by kMargin. Selections and colours have to be set on the view
 * before printWith() is called.
 */
#include "printtestcase.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

// Where the printable area of Qt's PDF output starts, in points from the paper's edges.
constexpr qreal kMargin = 10;

// A point is 1/72 inch and a screen pixel 1/96 inch, so a pixel is 0.75 points: an indent of 20
// pixels is 15 points on paper.
constexpr qreal kPointsPerScreenPixel = 72.0 / 96.0;
constexpr qreal kPageWidth = 595.276; // A4 in points

// Prints through the dialog with exactly the given options checked.
void printWith(PrintTestCase& test, const QStringList& options,
               const QString& leftMargin = QString()) {
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [&](QDialog& dialog) {
        // Boxes not named in options are cleared, so nothing carries over from an earlier print in
        // the same test. Disabled boxes are left alone, such as the one for the selected block
        // when nothing is selected. The names must contain the ampersands, as text() returns them.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->isEnabled())
                box->setChecked(options.contains(box->text()));
        dialog.findChild<QLineEdit*>(QStringLiteral("leftMargin"))->setText(leftMargin);
        dialog.accept();
    });
    test.print();
    QCOMPARE(driver.answered(), 1);
}

QStringList texts(const QList<PdfWord>& words) {
    QStringList result;
    for (const PdfWord& word : words)
        result.append(word.text);
    return result;
}

// The gap to the right of the page number is measured in this font. The bold flag is set on a
// copy; the view keeps its own font.
QFont boldViewFont(const TextView& view) {
    QFont font = view.textFont();
    font.setBold(true);
    return font;
}

} // namespace

class PrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void headerAndPageNumberOnEveryPage();
    void lineNumbersRightAligned();
    void longLines_data();
    void longLines();
    void selectionPrintedAlone();
    void leftMarginHasNoEffect();
    void textKeepsItsScreenSize();
    void colours_data();
    void colours();
};

void PrintoutTest::headerAndPageNumberOnEveryPage() {
    PrintTestCase test;
    test.load(numberedLines(150));
    printWith(test, {QStringLiteral("Header/page &number")});
    const int pages = pdfPageCount(test.outputPath());
    // With a single page the test could not tell a header on every page from one on the first page
    // only.
    QVERIFY(pages >= 2);
    const qreal pageRight = kPageWidth - kMargin;
    // The page number does not touch the edge of the printable area: it ends one average character
    // of the bold font before it.
    const qreal averageWidth =
        QFontMetricsF(boldViewFont(*test.view)).averageCharWidth() * kPointsPerScreenPixel;
    // Row 0 is the header, so rows 2 and 3 are both text, and the distance of their bottoms is the
    // plain row pitch without any influence of the header.
    const QList<QList<PdfWord>> firstRows = pdfRows(test.outputPath(), 1);
    const qreal rowPitch = firstRows[3].first().box.bottom() - firstRows[2].first().box.bottom();
    QList<int> printed;
    for (int page = 1; page <= pages; ++page) {
        const QList<QList<PdfWord>> rows = pdfRows(test.outputPath(), page);
        const QString pageNumber = QStringLiteral("%1/%2").arg(page).arg(pages);
        QCOMPARE(texts(rows.first()), (QStringList{"<Unknown>", "Page", pageNumber}));
        QVERIFY(qAbs(rows.first().first().box.left() - kMargin) < 1);
        QVERIFY(qAbs(rows.first().last().box.right() - (pageRight - averageWidth)) < 1);
        // The header takes a whole line: the baselines (the boxes' bottoms) of the header and
        // the first text row are a row apart. Glyph boxes may be taller than a row.
        QVERIFY(rows[1].first().box.bottom() - rows.first().first().box.bottom() >= rowPitch - 0.5);
        // Below the header each row holds two words, "line" and its number. Collected over all
        // pages, the numbers must run from 1 to 150, so a line lost or repeated at a page break
        // shows up.
        for (const QList<PdfWord>& row : rows.mid(1)) {
            QCOMPARE(row.size(), 2);
            printed.append(row[1].text.toInt());
        }
    }
    QList<int> expected;
    for (int i = 1; i <= 150; ++i)
        expected.append(i);
    QCOMPARE(printed, expected);
}

void PrintoutTest::lineNumbersRightAligned() {
    PrintTestCase test;
    test.load(numberedLines(120));
    printWith(test, {QStringLiteral("&Line numbers")});
    const QList<QList<PdfWord>> rows = pdfRows(test.outputPath(), 1);
    // Enough rows for numbers of one and of two digits, without which right alignment could not be
    // told from left alignment.
    QVERIFY(rows.size() > 50);
    const qreal right = rows.first().first().box.right();
    for (int i = 0; i < rows.size(); ++i) {
        const QList<PdfWord>& row = rows[i];
        QCOMPARE(texts(row), (QStringList{QString::number(i + 1), "line", QString::number(i + 1)}));
        QVERIFY2(qAbs(row.first().box.right() - right) < 0.3, qPrintable(row.first().text));
        QVERIFY(row[1].box.left() > right);
    }
    // The number column is as wide as the highest line number of the whole text, even on a page
    // that does not reach it. With digits 8 pixels wide, the right edge is at 10 + 24 * 0.75 = 28
    // points.
    const qreal widest = QFontMetricsF(test.view->textFont()).horizontalAdvance("120");
    QVERIFY(qAbs(right - (kMargin + widest * kPointsPerScreenPixel)) < 1);
}

// A line of 80 words, between two short ones: wrapped, it goes on over rows without numbers;
// unwrapped, it is cut off at the page's edge.
void PrintoutTest::longLines_data() {
    QTest::addColumn<bool>("wrap");
    QTest::newRow("wrapped") << true;
    QTest::newRow("cut off") << false;
}

void PrintoutTest::longLines() {
    QFETCH(bool, wrap);
    QStringList words;
    // The words run from w01 to w80, all three characters long. Joined with blanks they make a
    // line of 80 * 3 + 79 = 319 characters, too long for one row of the page.
    for (int i = 1; i <= 80; ++i)
        words.append(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
    PrintTestCase test;
    test.load("before\r\n" + words.join(' ').toLatin1() + "\r\nafter\r\n");
    QStringList options = {QStringLiteral("&Line numbers")};
    if (wrap)
        options.append(QStringLiteral("&Wrap lines"));
    printWith(test, options);
    const QList<QList<PdfWord>> rows = pdfRows(test.outputPath(), 1);
    QCOMPARE(texts(rows.first()), (QStringList{"1", "before"}));
    QCOMPARE(texts(rows.last()), (QStringList{"3", "after"}));
    // What remains without the two short lines is the long line alone, on one or more rows.
    const QList<QList<PdfWord>> longRows = rows.mid(1, rows.size() - 2);
    QCOMPARE(longRows.first().first().text, QStringLiteral("2"));
    QStringList printedWords;
    // Only the first row of the long line starts with a number, which is skipped. It is recognised
    // by its address, so row has to stay a reference into longRows; a copy would never match and
    // the 2 would be taken for a word.
    for (const QList<PdfWord>& row : longRows)
        printedWords.append(texts(row.mid(&row == &longRows.first() ? 1 : 0)));
    if (wrap) {
        QVERIFY(longRows.size() >= 2);
        QCOMPARE(printedWords, words);
        for (const QList<PdfWord>& row : longRows)
            QVERIFY(row.last().box.right() <= kPageWidth - kMargin + 0.5);
    } else {
        QCOMPARE(longRows.size(), 1);
        QVERIFY(printedWords.size() < words.size());
        // The last word is left out of the comparison because the edge may cut through it,
        // leaving, say, "w2" of "w25".
        QCOMPARE(printedWords.mid(0, printedWords.size() - 1),
                 words.mid(0, printedWords.size() - 1));
    }
}

void PrintoutTest::selectionPrintedAlone() {
    PrintTestCase test;
    test.load("alpha\r\nbravo\r\ncharlie\r\ndelta\r\n");
    // From the start of "bravo" to the end of "charlie", which has seven letters. In the printout
    // the numbers start again at 1, although "bravo" is the second line of the book, and the
    // header shows "<Selected block>" in place of the document name.
    test.view->setSelection({SelectionMode::Stream, {1, 0}, {2, 7}});
    printWith(test, {QStringLiteral("&Print selected block"), QStringLiteral("Header/page &number"),
                     QStringLiteral("&Line numbers")});
    QStringList printed;
    for (const QList<PdfWord>& row : pdfRows(test.outputPath(), 1))
        printed.append(texts(row).join(' '));
    QCOMPARE(printed, (QStringList{"<Selected block> Page 1/1", "1 bravo", "2 charlie"}));
}

void PrintoutTest::leftMarginHasNoEffect() {
    PrintTestCase test;
    test.load(numberedLines(5));
    printWith(test, {QStringLiteral("&Line numbers")});
    // Both prints go to the same path, so the words of the first must be read before the second
    // one runs.
    const QList<PdfWord> plain = pdfWords(test.outputPath());
    printWith(test, {QStringLiteral("&Line numbers")}, QStringLiteral("40"));
    const QList<PdfWord> withMargin = pdfWords(test.outputPath());
    QCOMPARE(withMargin.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i)
        QCOMPARE(withMargin[i].box, plain[i].box);
}

// The page is laid out at the screen's resolution and scaled up to the printer's, so a run of
// characters is as wide on paper as on a screen of 96 dots per inch.
void PrintoutTest::textKeepsItsScreenSize() {
    PrintTestCase test;
    // Without a blank the run is read back as one word, whose box spans all 40 characters.
    const QByteArray run(40, 'x');
    test.load(run + "\r\n");
    printWith(test, {});
    const QList<PdfWord> words = pdfWords(test.outputPath());
    QCOMPARE(words.size(), 1);
    const qreal screenWidth = QFontMetricsF(test.view->textFont()).horizontalAdvance(run);
    QVERIFY(qAbs(words.first().box.width() - screenWidth * kPointsPerScreenPixel) < 1);
    // The text starts 20 screen pixels inside the printable area: 10 + 20 * 0.75 = 25 points.
    QVERIFY(qAbs(words.first().box.left() - (kMargin + 20 * kPointsPerScreenPixel)) < 1);
}

// Without colour the text is black on white; with it, in the view's colours.
void PrintoutTest::colours_data() {
    QTest::addColumn<bool>("inColor");
    QTest::newRow("black on white") << false;
    QTest::newRow("the view's colours") << true;
}

void PrintoutTest::colours() {
    QFETCH(bool, inColor);
    PrintTestCase test;
    test.load("MMMMMMMMMMMMMMMMMMMM\r\n");
    const QColor background(204, 230, 255);
    test.view->setBackgroundColor(background);
    test.view->setTextColor(Qt::red);
    printWith(test, inColor ? QStringList{QStringLiteral("Use &color")} : QStringList{});
    const QString picture = test.folder.filePath(QStringLiteral("page"));
    // At 96 dots per inch one image pixel equals one screen pixel, so font metrics can be used on
    // the image unscaled. With -singlefile the name gets no page number, only the ".png" added
    // below. If the tool cannot run, there is no image and the isNull() check fails.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-r", "96", "-png", "-singlefile", test.outputPath(), picture});
    const QImage page(picture + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // Right of the text on its row, and the middle of its glyphs.
    const int lineHeight = QFontMetrics(test.view->textFont()).height();
    // 10 / 0.75 is 13.3, rounded to 13 pixels.
    const int margin = qRound(kMargin / kPointsPerScreenPixel);
    QCOMPARE(page.pixelColor(page.width() / 2, margin + lineHeight / 2),
             inColor ? background : QColor(Qt::white));
    bool red = false;
    bool black = false;
    // Starts at the text's indent of 20 pixels and covers 100 pixels of the glyphs. One matching
    // pixel is enough, since the scan also meets gaps and blended edges.
    for (int x = margin + 20; x < margin + 120; ++x) {
        const QColor pixel = page.pixelColor(x, margin + lineHeight / 2);
        // The limit on green keeps out white and the light background, whose red is high too. Pure
        // red has a lightness of about 127, so it does not count as black.
        red = red || (pixel.red() > 200 && pixel.green() < 80);
        black = black || pixel.lightness() < 60;
    }
    QCOMPARE(red, inColor);
    QCOMPARE(black, !inColor);
}

QTEST_MAIN(PrintoutTest)
#include "tst_printout.moc"
