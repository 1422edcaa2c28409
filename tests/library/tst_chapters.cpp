/*
 * Tests the way from a line of the contents file, a title and a line number joined by '&', to a
 * node in the chapter tree and a jump in the text view. The first tests call the parsing and path
 * functions alone, and the rest drive a real reader window through clicks, keys and selection
 * changes. init builds a new reader and message recorder for each test or data row, and fill then
 * writes a contents file and opens its book. The jumps are read back as caret position and top
 * line, and the errors as recorded message texts.
 */
#include "bookmarks/readerfixture.h"
#include "library/chaptercommands.h"
#include "library/contentsline.h"
#include "support/bookfiles.h"
#include "support/messageboxrecorder.h"
#include "textview/textview.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTest>
#include <QTreeView>

namespace {

constexpr int kWholeLines = 31;
// Lines are numbered 0 to 999, so a chapter number past the end lands on 999.
constexpr int kTextLines = 1000;
const QString kGalva = QStringLiteral("galva.zip");
const QString kMoths = QStringLiteral("lmoth.zip");

} // namespace

// The contents file fills the chapter tree; choosing a chapter centres its line in the text.
class ChaptersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void splitsContentsLines_data();
    void splitsContentsLines();
    void contentsFileLiesBesideArchive_data();
    void contentsFileLiesBesideArchive();
    void choosingChapterJumps_data();
    void choosingChapterJumps();
    void fillReplacesTreeAndSelectsNothing();
    void emptyContentsFileGivesNoNodes();
    void missingContentsFileKeepsShownBook();
    void clickInTreeCentresSelectedChapter_data();
    void clickInTreeCentresSelectedChapter();
    void arrowKeysJumpAtEachStep();
    void focusAloneDoesNotJump();
    void indexWithoutLineDoesNothing();
    void hugeTitleIsCutAndJumps();

private:
    // Writes the contents file of a book whose text is numbered lines, and opens the book.
    void fill(const QByteArray& contents, const QString& archive = kGalva);
    QStringList nodeTexts() const;
    QModelIndex node(int row) const { return m_tree->model()->index(row, 0); }
    // The rectangle is in viewport coordinates, so clicks aimed with it must go to the tree's
    // viewport and not to the tree itself.
    QRect nodeRect(int row) const { return m_tree->visualRect(node(row)); }

    std::unique_ptr<ReaderFixture> m_reader;
    // m_tree and m_view point into the window held by m_reader. They are valid only from init to
    // cleanup.
    QTreeView* m_tree = nullptr;
    TextView* m_view = nullptr;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

void ChaptersTest::init() {
    m_reader =
        std::make_unique<ReaderFixture>(QStringList{kGalva, kMoths}, kTextLines, kWholeLines);
    m_tree = m_reader->chapterTree;
    m_view = m_reader->textView;
    m_boxes = std::make_unique<MessageBoxRecorder>();
}

void ChaptersTest::cleanup() {
    m_boxes.reset();
    m_reader.reset();
}

void ChaptersTest::fill(const QByteArray& contents, const QString& archive) {
    // The base name keeps its dot, "galva." for galva.zip, so the extension is appended without
    // one.
    m_reader->program.writeFile(bookBaseName(archive) + QStringLiteral("txt"), contents);
    // A failure here returns from fill alone. The calling test is marked as failed but runs on.
    QVERIFY(m_reader->open(archive));
}

QStringList ChaptersTest::nodeTexts() const {
    QStringList texts;
    for (int row = 0; row < m_tree->model()->rowCount(); ++row)
        texts.append(node(row).data().toString());
    return texts;
}

void ChaptersTest::splitsContentsLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("numberText");
    QTest::newRow("title and number") << "CHAPTER I&120"
                                      << "CHAPTER I"
                                      << "120";
    QTest::newRow("first & separates") << "A&B&5"
                                       << "A"
                                       << "B&5";
    QTest::newRow("no title") << "&7"
                              << ""
                              << "7";
    QTest::newRow("no number") << "Preface&"
                               << "Preface"
                               << "";
    // Without a separator the title is empty and the number text is the line less its last
    // character, so "Epilogue125" gives "Epilogue12".
    QTest::newRow("no & drops the last character") << "Epilogue125"
                                                   << ""
                                                   << "Epilogue12";
    QTest::newRow("no & of one character") << "9"
                                           << ""
                                           << "";
    QTest::newRow("empty line") << ""
                                << ""
                                << "";
    const QString longest(kLongestChapterTitle, QLatin1Char('T'));
    QTest::newRow("longest title shown whole") << longest + "&3" << longest << "3";
    // Only the title is cut. The number is still taken from behind the '&' of the whole line.
    QTest::newRow("longer title cut") << longest + "UV&3" << longest << "3";
    QTest::newRow("number after a long title") << longest + "UV&x1F" << longest << "x1F";
}

void ChaptersTest::splitsContentsLines() {
    QFETCH(QString, line);
    QFETCH(QString, title);
    QFETCH(QString, numberText);
    QCOMPARE(chapterTitle(line), title);
    QCOMPARE(chapterNumberText(line), numberText);
}

void ChaptersTest::contentsFileLiesBesideArchive_data() {
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("contentsFile");
    QTest::newRow("catalog book") << "cindr.zip"
                                  << "cindr.txt";
    // With no archive the base name is empty, which leaves the bare extension as the file name. A
    // name without a dot ends up the same way.
    QTest::newRow("no book yet") << ""
                                 << "txt";
    QTest::newRow("archive name without a dot") << "cindr"
                                                << "txt";
    QTest::newRow("base name ends at the first dot") << "a.b.zip"
                                                     << "a.txt";
}

void ChaptersTest::contentsFileLiesBesideArchive() {
    QFETCH(QString, archive);
    QFETCH(QString, contentsFile);
    QCOMPARE(bookFilePath(m_reader->books(), archive, QLatin1String("txt")),
             m_reader->books() + contentsFile);
}

void ChaptersTest::choosingChapterJumps_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("topLine");
    QTest::addColumn<QString>("message");
    // With 31 whole lines the chapter's line stands 15 lines below the top.
    QTest::newRow("centred") << QByteArray("CHAPTER I&100") << "CHAPTER I" << 100 << 85 << "";
    QTest::newRow("near the start") << QByteArray("Two&10") << "Two" << 10 << 0 << "";
    QTest::newRow("first centred") << QByteArray("Three&16") << "Three" << 16 << 1 << "";
    QTest::newRow("no title") << QByteArray("&7") << "" << 7 << 0 << "";
    QTest::newRow("blanks before the number")
        << QByteArray("Intro&  120") << "Intro" << 120 << 105 << "";
    // A leading '$' marks a hexadecimal number: $80 is 8 * 16 = 128, and the top line is 128 - 15
    // = 113.
    QTest::newRow("hexadecimal") << QByteArray("Hex&$80") << "Hex" << 128 << 113 << "";
    // The number is brought to the last line, 999, and still centred: 999 - 15 = 984. A negative
    // number is brought to 0 in the same way.
    QTest::newRow("past the end") << QByteArray("End&5000") << "End" << 999 << 984 << "";
    QTest::newRow("negative") << QByteArray("Minus&-5") << "Minus" << 0 << 0 << "";
    // The dropped last character turns 1257 into 125, and 125 - 15 = 110.
    QTest::newRow("no & but a number less its last character")
        << QByteArray("1257") << "" << 125 << 110 << "";
    // In the rows with a message, 500 and 490 are the caret and top line set before the click,
    // which a failed conversion must leave alone.
    QTest::newRow("second & in the number")
        << QByteArray("A&B&5") << "A" << 500 << 490 << "'B&5' is not a valid integer value.";
    QTest::newRow("empty number") << QByteArray("Preface&") << "Preface" << 500 << 490
                                  << "'' is not a valid integer value.";
    // Blanks are accepted before the number but not after it.
    QTest::newRow("blank after the number") << QByteArray("Intro&12 ") << "Intro" << 500 << 490
                                            << "'12 ' is not a valid integer value.";
    QTest::newRow("no & and no number")
        << QByteArray("Epilogue") << "" << 500 << 490 << "'Epilogu' is not a valid integer value.";
}

// A chapter is chosen by clicking its node; an error leaves the view where it was.
void ChaptersTest::choosingChapterJumps() {
    QFETCH(QByteArray, line);
    QFETCH(QString, node);
    QFETCH(int, caretLine);
    QFETCH(int, topLine);
    QFETCH(QString, message);
    // The tested line goes to row 1, because row 0 becomes the current node as soon as the tree
    // gains the focus.
    fill("Opening&0\r\n" + line + "\r\n");
    QCOMPARE(nodeTexts(), (QStringList{"Opening", node}));
    // No successful row ends at this place, so a jump that did not happen cannot pass for one that
    // did.
    m_view->setTopLine(490);
    m_view->setCaretPosition({500, 3});
    m_tree->setFocus();

    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, nodeRect(1).center());
    // A jump puts the caret in column 0. Column 3, set above, survives only when the number was
    // refused.
    QCOMPARE(m_view->caretPosition(), (TextPosition{caretLine, message.isEmpty() ? 0 : 3}));
    QCOMPARE(m_view->topLine(), topLine);
    if (message.isEmpty()) {
        QVERIFY(m_boxes->texts().isEmpty());
        // The jump moves the caret in the text but leaves the keyboard focus in the tree.
        QCOMPARE(QApplication::focusWidget(), m_tree);
    } else {
        // The press selects the node and the release clicks it: each reports the error.
        QCOMPARE(m_boxes->texts(), (QStringList{message, message}));
    }
}

// Opening another book replaces the nodes and selects none: the new text stays at its start.
void ChaptersTest::fillReplacesTreeAndSelectsNothing() {
    // The three kinds of line end, CR LF, LF and CR alone, each finish a line, and the last one
    // adds no empty node.
    fill("One&10\r\nTwo&20\nThree&30\r");
    QCOMPARE(nodeTexts(), (QStringList{"One", "Two", "Three"}));
    QCOMPARE(m_reader->session().chapters().lines, (QStringList{"One&10", "Two&20", "Three&30"}));
    // Making a node current also selects it, and that is enough to jump without a click.
    m_tree->setCurrentIndex(node(2));
    QCOMPARE(m_view->caretPosition().line, 30);

    m_tree->setFocus();
    fill("Moths&5\r\nLanterns&6\r\n", kMoths);
    QCOMPARE(nodeTexts(), (QStringList{"Moths", "Lanterns"}));
    QCOMPARE(m_reader->session().chapters().lines, (QStringList{"Moths&5", "Lanterns&6"}));
    QVERIFY(m_tree->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 0}));
    QVERIFY(m_boxes->texts().isEmpty());
}

void ChaptersTest::emptyContentsFileGivesNoNodes() {
    fill("");
    QCOMPARE(m_tree->model()->rowCount(), 0);
    QVERIFY(m_reader->session().chapters().lines.isEmpty());
}

// The opening stops before anything changes: the tree goes on showing the open book's chapters.
void ChaptersTest::missingContentsFileKeepsShownBook() {
    fill("One&10\r\n");
    // Only the contents file goes. The archive stays, so the message must name the text file.
    QVERIFY(QFile::remove(m_reader->books() + QStringLiteral("lmoth.txt")));
    QVERIFY(!m_reader->open(kMoths));
    QCOMPARE(m_boxes->texts(), QStringList{"Cannot open file " + m_reader->books() + "lmoth.txt."});
    QCOMPARE(nodeTexts(), QStringList{"One"});
    QCOMPARE(m_reader->session().chapters().lines, QStringList{"One&10"});
    QCOMPARE(m_reader->session().archive(), kGalva);
}

void ChaptersTest::clickInTreeCentresSelectedChapter_data() {
    QTest::addColumn<bool>("onNode");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("topLine");
    QTest::newRow("left click on the selected node") << true << Qt::LeftButton << 85;
    QTest::newRow("left click below the nodes") << false << Qt::LeftButton << 85;
    QTest::newRow("right click on the selected node") << true << Qt::RightButton << 600;
    QTest::newRow("right click below the nodes") << false << Qt::RightButton << 600;
}

void ChaptersTest::clickInTreeCentresSelectedChapter() {
    QFETCH(bool, onNode);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, topLine);
    fill("One&100\r\nTwo&200\r\n");
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, nodeRect(0).center());
    QCOMPARE(m_view->topLine(), 85);
    // Scrolls away while node 0 stays selected. The second click changes no selection, so a return
    // to 85 can come only from the click itself.
    m_view->setTopLine(600);
    // Two pixels above the lower edge of the viewport. The next check makes sure that no node
    // reaches down there.
    const QPoint belowNodes(nodeRect(0).center().x(), m_tree->viewport()->height() - 2);
    QVERIFY(!m_tree->indexAt(belowNodes).isValid());
    QTest::mouseClick(m_tree->viewport(), button, {}, onNode ? nodeRect(0).center() : belowNodes);
    QCOMPARE(m_view->topLine(), topLine);
    QCOMPARE(m_view->caretPosition(), (TextPosition{100, 0}));
}

void ChaptersTest::arrowKeysJumpAtEachStep() {
    fill("One&100\r\nTwo&200\r\nThree&300\r\n");
    m_tree->setFocus();
    m_tree->setCurrentIndex(node(0));
    QCOMPARE(m_view->caretPosition().line, 100);
    QTest::keyClick(m_tree, Qt::Key_Down);
    QCOMPARE(m_view->caretPosition().line, 200);
    QTest::keyClick(m_tree, Qt::Key_Down);
    QCOMPARE(m_view->caretPosition().line, 300);
    // The keys centre as a click does: 300 - 15 = 285.
    QCOMPARE(m_view->topLine(), 285);
    QTest::keyClick(m_tree, Qt::Key_Up);
    QCOMPARE(m_view->caretPosition().line, 200);
}

// Gaining the focus gives the tree a current node without selecting it: the text stays put.
void ChaptersTest::focusAloneDoesNotJump() {
    fill("One&100\r\nTwo&200\r\n");
    m_view->setFocus();
    m_view->setCaretPosition({500, 2});
    // Setting the caret may have scrolled the view, so the top line is read here rather than
    // assumed.
    const int top = m_view->topLine();
    m_tree->setFocus(Qt::TabFocusReason);
    QVERIFY(m_tree->hasFocus());
    QCOMPARE(m_tree->currentIndex(), node(0));
    QVERIFY(m_tree->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(m_view->caretPosition(), (TextPosition{500, 2}));
    QCOMPARE(m_view->topLine(), top);
}

void ChaptersTest::indexWithoutLineDoesNothing() {
    fill("One&100\r\n");
    m_view->setCaretPosition({500, 2});
    auto* chapters = m_reader->window->findChild<ChapterCommands*>();
    // The book has one chapter, so 1 is just past the last row and -1 lies before the first. The
    // call with 0 afterwards shows that the same object does jump for a valid row.
    chapters->jumpToChapter(1);
    chapters->jumpToChapter(-1);
    QCOMPARE(m_view->caretPosition(), (TextPosition{500, 2}));
    chapters->jumpToChapter(0);
    QCOMPARE(m_view->caretPosition(), (TextPosition{100, 0}));
}

// A contents line of millions of characters neither stalls the tree nor loses its number.
void ChaptersTest::hugeTitleIsCutAndJumps() {
    fill(QByteArray(20'000'000, 'T') + "&400\r\nNext&10\r\n");
    QCOMPARE(nodeTexts(), (QStringList{QString(kLongestChapterTitle, QLatin1Char('T')),
                                       QStringLiteral("Next")}));
    // The click needs the node's rectangle, so the tree must lay out the huge line's node first.
    // The jump then uses the number behind the cut title.
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, nodeRect(0).center());
    QCOMPARE(m_view->caretPosition().line, 400);
}

QTEST_MAIN(ChaptersTest)
#include "tst_chapters.moc"
