#include "library/chaptercommands.h"
#include "library/contentsline.h"
#include "support/messageboxrecorder.h"
#include "support/programdirectory.h"
#include "support/readererror.h"
#include "support/readerstate.h"
#include "textview/textview.h"
#include "textview/textviewfixture.h"

#include <QHBoxLayout>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr int kWholeLines = 31;
constexpr int kTextLines = 1000;

QStringList nodeTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts.append(tree.topLevelItem(i)->text(0));
    return texts;
}

} // namespace

// The contents file fills the chapter tree; choosing a chapter centres its line in the text.
class ChaptersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void splitsContentsLines_data();
    void splitsContentsLines();
    void choosingChapterJumps_data();
    void choosingChapterJumps();
    void fillReplacesTreeAndSelectsNothing();
    void emptyContentsFileGivesNoNodes();
    void missingContentsFileEmptiesTree_data();
    void missingContentsFileEmptiesTree();
    void clickInTreeCentresSelectedChapter_data();
    void clickInTreeCentresSelectedChapter();
    void arrowKeysJumpAtEachStep();
    void focusAloneDoesNotJump();
    void indexWithoutLineDoesNothing();
    void hugeTitleIsCutAndJumps();

private:
    void fill(const QByteArray& contents);
    QRect nodeRect(int index) const;

    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<QWidget> m_window;
    QTreeWidget* m_tree = nullptr;
    TextView* m_view = nullptr;
    ReaderState m_state;
    std::unique_ptr<ChapterCommands> m_chapters;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

void ChaptersTest::init() {
    m_program = std::make_unique<ProgramDirectory>();
    m_state = ReaderState{};
    m_state.paths = ReaderPaths::portable(m_program->path());
    m_state.currentArchive = QStringLiteral("galva.zip");

    m_window = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(m_window.get());
    m_tree = new QTreeWidget;
    m_view = new TextView;
    row->addWidget(m_tree);
    row->addWidget(m_view);
    m_view->load(bufferOf(linesNumberedFromZero(kTextLines)));
    m_view->setFixedHeight(heightForWholeLines(*m_view, kWholeLines));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(m_view->visibleLineCount(), kWholeLines);

    m_chapters = std::make_unique<ChapterCommands>(m_state, m_tree, m_view);
    m_boxes = std::make_unique<MessageBoxRecorder>();
}

void ChaptersTest::cleanup() {
    m_boxes.reset();
    m_chapters.reset();
    m_window.reset();
    m_program.reset();
}

void ChaptersTest::fill(const QByteArray& contents) {
    m_program->writeFile(QStringLiteral("galva.txt"), contents);
    m_chapters->fillChapters();
}

QRect ChaptersTest::nodeRect(int index) const {
    return m_tree->visualItemRect(m_tree->topLevelItem(index));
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
    QTest::newRow("hexadecimal") << QByteArray("Hex&$80") << "Hex" << 128 << 113 << "";
    QTest::newRow("past the end") << QByteArray("End&5000") << "End" << 999 << 984 << "";
    QTest::newRow("negative") << QByteArray("Minus&-5") << "Minus" << 0 << 0 << "";
    QTest::newRow("no & but a number less its last character")
        << QByteArray("1257") << "" << 125 << 110 << "";
    QTest::newRow("second & in the number")
        << QByteArray("A&B&5") << "A" << 500 << 490 << "'B&5' is not a valid integer value.";
    QTest::newRow("empty number") << QByteArray("Preface&") << "Preface" << 500 << 490
                                  << "'' is not a valid integer value.";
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
    fill("Opening&0\r\n" + line + "\r\n");
    QCOMPARE(nodeTexts(*m_tree), (QStringList{"Opening", node}));
    m_view->setTopLine(490);
    m_view->setCaretPosition({500, 3});
    m_tree->setFocus();

    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, nodeRect(1).center());
    QCOMPARE(m_view->caretPosition(), (TextPosition{caretLine, message.isEmpty() ? 0 : 3}));
    QCOMPARE(m_view->topLine(), topLine);
    if (message.isEmpty()) {
        QVERIFY(m_boxes->texts().isEmpty());
        QCOMPARE(QApplication::focusWidget(), m_tree);
    } else {
        // The press selects the node and the release clicks it: each reports the error.
        QCOMPARE(m_boxes->texts(), (QStringList{message, message}));
    }
}

void ChaptersTest::fillReplacesTreeAndSelectsNothing() {
    fill("One&10\r\nTwo&20\nThree&30\r");
    QCOMPARE(nodeTexts(*m_tree), (QStringList{"One", "Two", "Three"}));
    QCOMPARE(m_chapters->chapterLines(), (QStringList{"One&10", "Two&20", "Three&30"}));
    m_tree->setCurrentItem(m_tree->topLevelItem(2));
    QCOMPARE(m_view->caretPosition().line, 30);

    m_state.currentArchive = QStringLiteral("lmoth.zip");
    m_program->writeFile(QStringLiteral("lmoth.txt"), "Moths&5\r\nLanterns&6\r\n");
    m_tree->setFocus();
    m_chapters->fillChapters();
    QCOMPARE(nodeTexts(*m_tree), (QStringList{"Moths", "Lanterns"}));
    QCOMPARE(m_chapters->chapterLines(), (QStringList{"Moths&5", "Lanterns&6"}));
    QVERIFY(m_tree->selectedItems().isEmpty());
    QCOMPARE(m_view->caretPosition().line, 30);
    QVERIFY(m_boxes->texts().isEmpty());
}

void ChaptersTest::emptyContentsFileGivesNoNodes() {
    fill("");
    QCOMPARE(m_tree->topLevelItemCount(), 0);
    QVERIFY(m_chapters->chapterLines().isEmpty());
}

void ChaptersTest::missingContentsFileEmptiesTree_data() {
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("contentsFile");
    QTest::newRow("catalog book") << "cindr.zip"
                                  << "cindr.txt";
    QTest::newRow("no book yet") << ""
                                 << "txt";
    QTest::newRow("archive name without a dot") << "cindr"
                                                << "txt";
    QTest::newRow("base name ends at the first dot") << "a.b.zip"
                                                     << "a.txt";
}

void ChaptersTest::missingContentsFileEmptiesTree() {
    QFETCH(QString, archive);
    QFETCH(QString, contentsFile);
    fill("One&10\r\n");
    m_state.currentArchive = archive;
    try {
        m_chapters->fillChapters();
        QFAIL("no error raised");
    } catch (const ReaderError& error) {
        QCOMPARE(error.message(),
                 "Cannot open file " + m_state.paths.booksDirectory + contentsFile);
    }
    QCOMPARE(m_tree->topLevelItemCount(), 0);
    QVERIFY(m_chapters->chapterLines().isEmpty());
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
    m_view->setTopLine(600);
    const QPoint belowNodes(nodeRect(0).center().x(), m_tree->viewport()->height() - 2);
    QVERIFY(!m_tree->itemAt(belowNodes));
    QTest::mouseClick(m_tree->viewport(), button, {}, onNode ? nodeRect(0).center() : belowNodes);
    QCOMPARE(m_view->topLine(), topLine);
    QCOMPARE(m_view->caretPosition(), (TextPosition{100, 0}));
}

void ChaptersTest::arrowKeysJumpAtEachStep() {
    fill("One&100\r\nTwo&200\r\nThree&300\r\n");
    m_tree->setFocus();
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    QCOMPARE(m_view->caretPosition().line, 100);
    QTest::keyClick(m_tree, Qt::Key_Down);
    QCOMPARE(m_view->caretPosition().line, 200);
    QTest::keyClick(m_tree, Qt::Key_Down);
    QCOMPARE(m_view->caretPosition().line, 300);
    QCOMPARE(m_view->topLine(), 285);
    QTest::keyClick(m_tree, Qt::Key_Up);
    QCOMPARE(m_view->caretPosition().line, 200);
}

// Gaining the focus gives the tree a current node without selecting it: the text stays put.
void ChaptersTest::focusAloneDoesNotJump() {
    fill("One&100\r\nTwo&200\r\n");
    m_view->setFocus();
    m_view->setCaretPosition({500, 2});
    const int top = m_view->topLine();
    m_tree->setFocus(Qt::TabFocusReason);
    QVERIFY(m_tree->hasFocus());
    QCOMPARE(m_tree->currentItem(), m_tree->topLevelItem(0));
    QVERIFY(m_tree->selectedItems().isEmpty());
    QCOMPARE(m_view->caretPosition(), (TextPosition{500, 2}));
    QCOMPARE(m_view->topLine(), top);
}

void ChaptersTest::indexWithoutLineDoesNothing() {
    fill("One&100\r\n");
    m_view->setCaretPosition({500, 2});
    m_chapters->jumpToChapter(1);
    m_chapters->jumpToChapter(-1);
    QCOMPARE(m_view->caretPosition(), (TextPosition{500, 2}));
    m_chapters->jumpToChapter(0);
    QCOMPARE(m_view->caretPosition(), (TextPosition{100, 0}));
}

// A contents line of millions of characters neither stalls the tree nor loses its number.
void ChaptersTest::hugeTitleIsCutAndJumps() {
    fill(QByteArray(20'000'000, 'T') + "&400\r\nNext&10\r\n");
    QCOMPARE(nodeTexts(*m_tree), (QStringList{QString(kLongestChapterTitle, QLatin1Char('T')),
                                              QStringLiteral("Next")}));
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, nodeRect(0).center());
    QCOMPARE(m_view->caretPosition().line, 400);
}

QTEST_MAIN(ChaptersTest)
#include "tst_chapters.moc"
