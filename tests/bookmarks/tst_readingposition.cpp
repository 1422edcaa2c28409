/*
 * Opens books in a real reader window and checks what reaches the bookmark files, the view and the
 * menus. Opening a book reads its .bmk file and moves the caret; leaving it, by opening another
 * book or closing the window, writes the view's top line into the position lines. The tests
 * therefore write a file before opening its book and read it back only after leaving that book.
 * The session's lines pass from one book to the next, so the order of the open() calls matters.
 * The recorder collects the message boxes, whose number and texts are compared as well.
 */
#include "inputboxdriver.h"
#include "readerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/shownmenu.h"
#include "support/zipwriter.h"
#include "textview/textview.h"
#include "textview/textviewfixture.h"
#include "ui/errorreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTreeView>

namespace {

// Line indexes run from 0 to 999, so a remembered line past the end is brought back to 999.
constexpr int kTextLines = 1000;
// The number of lines that fit whole into the view. A restored line becomes the last of them, so
// the expected top line is the position less 9: 250 gives 241, and 999 gives 990.
constexpr int kWholeLines = 10;
const QString kGalva = QStringLiteral("galva.zip");
const QString kMoths = QStringLiteral("lmoth.zip");
const QString kCinder = QStringLiteral("cindr.zip");

QStringList listedBookmarks(QMenu* menu) {
    return shownCaptions(menu, 3);
}

} // namespace

// The reading position of every book, remembered in its bookmark file across books and runs.
class ReadingPositionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartLeavingAndReopening_data();
    void firstStartLeavingAndReopening();
    void positionLines_data();
    void positionLines();
    void zeroByteFileStaysEmptyUntilAdd();
    void bookWithoutFileKeepsLeftPositionLine();
    void bookWithoutFileCarriesOnlyPositionLine_data();
    void bookWithoutFileCarriesOnlyPositionLine();
    void resetViewKeepsColumn();
    void closingSavesOnlyWithOpenBook();
    void failedCloseKeepsWindowOpen();
    void failedSaveStopsOpening_data();
    void failedSaveStopsOpening();
    void loadErrorsStopOpening_data();
    void loadErrorsStopOpening();
    void unreadableFileNeverWritesLinesIntoOtherBook();
    void failedFirstOpeningWritesNothing();

private:
    std::unique_ptr<ReaderFixture> m_reader;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

// Runs before each test and each data row, so every row starts with newly made books and an empty
// list of message boxes.
void ReadingPositionTest::init() {
    m_reader = std::make_unique<ReaderFixture>(QStringList{kGalva, kMoths, kCinder}, kTextLines,
                                               kWholeLines);
    m_boxes = std::make_unique<MessageBoxRecorder>();
}

void ReadingPositionTest::cleanup() {
    m_boxes.reset();
    m_reader.reset();
}

void ReadingPositionTest::firstStartLeavingAndReopening_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("reopenedTop");
    QTest::addColumn<int>("savedAgain");
    // The remembered line comes back as the last whole line of the view, so each round trip
    // without scrolling moves the position back by k - 1 lines.
    QTest::newRow("far into the book") << 250 << 241 << 241;
    QTest::newRow("within the first page") << 5 << 0 << 0;
}

void ReadingPositionTest::firstStartLeavingAndReopening() {
    QFETCH(int, position);
    QFETCH(int, reopenedTop);
    QFETCH(int, savedAgain);
    QVERIFY(m_reader->open(kGalva));
    // Opening alone writes nothing; a missing file reads as nullopt, unlike an empty one.
    QCOMPARE(m_reader->program.readFile("galva.bmk"), std::nullopt);
    m_reader->textView->setTopLine(position);

    QVERIFY(m_reader->open(kMoths));
    QCOMPARE(m_reader->program.readFile("galva.bmk"), ";" + QByteArray::number(position) + "\r\n");
    // The new book has no file and starts at the top, although it takes over the line ";250" when
    // the position is 250.
    QCOMPARE(m_reader->textView->topLine(), 0);

    QVERIFY(m_reader->open(kGalva));
    QCOMPARE(m_reader->textView->topLine(), reopenedTop);
    QCOMPARE(m_reader->textView->caretPosition(), (TextPosition{position, 0}));
    // Leaves again without scrolling. What is saved is the top line, not the caret's line, so 250
    // turns into 241.
    QVERIFY(m_reader->open(kMoths));
    QCOMPARE(m_reader->program.readFile("galva.bmk"),
             ";" + QByteArray::number(savedAgain) + "\r\n");
    QVERIFY(m_boxes->texts().isEmpty());
}

void ReadingPositionTest::positionLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TextPosition>("caret");
    QTest::addColumn<int>("topLine");
    QTest::addColumn<QStringList>("bookmarks");
    QTest::addColumn<QByteArray>("savedAtLine400");
    QTest::newRow("position line") << QByteArray(";250\r\n") << TextPosition{250, 0} << 241
                                   << QStringList() << QByteArray(";400\r\n");
    QTest::newRow("lone ;") << QByteArray(";\r\n") << TextPosition{0, 0} << 0 << QStringList()
                            << QByteArray(";400\r\n");
    // The position lines are applied in turn, so the caret ends at 300 and the top line at 291.
    // The first line of the file is never listed, but ";300" further down is, with its number as
    // the caption. Saving rewrites both position lines.
    QTest::newRow("the last position line decides")
        << QByteArray(";100\r\n5;Mark\r\n;300\r\n") << TextPosition{300, 0} << 291
        << QStringList{"Mark", "300"} << QByteArray(";400\r\n5;Mark\r\n;400\r\n");
    // The empty first line takes the unlisted place, so ";120" is listed here as "120" and the
    // second empty line as an entry without text.
    QTest::newRow("empty lines are left alone")
        << QByteArray("\r\n;120\r\n\r\n7;A\r\n") << TextPosition{120, 0} << 111
        << QStringList{"120", "", "A"} << QByteArray("\r\n;400\r\n\r\n7;A\r\n");
    QTest::newRow("LF only, written back with CR LF")
        << QByteArray(";120\n7;A\n") << TextPosition{120, 0} << 111 << QStringList{"A"}
        << QByteArray(";400\r\n7;A\r\n");
    // The last line needs no line break to be read, but gets one when it is written back.
    QTest::newRow("blanks before the number") << QByteArray(";  120") << TextPosition{120, 0} << 111
                                              << QStringList() << QByteArray(";400\r\n");
    QTest::newRow("negative") << QByteArray(";-5\r\n") << TextPosition{0, 0} << 0 << QStringList()
                              << QByteArray(";400\r\n");
    QTest::newRow("past the end") << QByteArray(";5000\r\n") << TextPosition{999, 0} << 990
                                  << QStringList() << QByteArray(";400\r\n");
    // The length keeps the bytes behind the embedded NUL in the array. Reading ends at that NUL,
    // so "8;B" is neither listed nor written back.
    QTest::newRow("NUL ends the file")
        << QByteArray(";120\r\n7;A\0\r\n8;B\r\n", 18) << TextPosition{120, 0} << 111
        << QStringList{"A"} << QByteArray(";400\r\n7;A\r\n");
}

void ReadingPositionTest::positionLines() {
    QFETCH(QByteArray, file);
    QFETCH(TextPosition, caret);
    QFETCH(int, topLine);
    QFETCH(QStringList, bookmarks);
    QFETCH(QByteArray, savedAtLine400);
    QVERIFY(m_reader->open(kMoths));
    // The file has to be in place before galva is opened, since opening is what reads it.
    m_reader->program.writeFile("galva.bmk", file);
    QVERIFY(m_reader->open(kGalva));
    QCOMPARE(m_reader->textView->caretPosition(), caret);
    QCOMPARE(m_reader->textView->topLine(), topLine);
    QCOMPARE(listedBookmarks(m_reader->bookmarksMenu), bookmarks);

    // Moves the view away from the restored place, so that the saved 400 can only come from
    // leaving the book.
    m_reader->textView->setTopLine(400);
    QVERIFY(m_reader->open(kMoths));
    QCOMPARE(m_reader->program.readFile("galva.bmk"), savedAtLine400);
    QVERIFY(m_boxes->texts().isEmpty());
}

// An empty file gives empty lines: nothing restored, nothing listed. A bookmark added now first
// puts the position line, so the bookmark is line 1 and listed.
void ReadingPositionTest::zeroByteFileStaysEmptyUntilAdd() {
    m_reader->program.writeFile("galva.bmk", "");
    QVERIFY(m_reader->open(kGalva));
    QVERIFY(m_reader->session().bookmarkLines().isEmpty());
    QCOMPARE(m_reader->textView->topLine(), 0);
    QVERIFY(listedBookmarks(m_reader->bookmarksMenu).isEmpty());

    m_reader->textView->setTopLine(300);
    QVERIFY(m_reader->open(kMoths));
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(""));
    // With no lines to take over, the next book starts with none either, which the bookmark added
    // below depends on.
    QVERIFY(m_reader->session().bookmarkLines().isEmpty());

    m_reader->textView->setTopLine(30);
    {
        // The driver is in place before the call, so that it can answer the input box while
        // addBookmark() is still running.
        InputBoxDriver driver(QStringLiteral("First"));
        m_reader->bookmarks->addBookmark();
        QCOMPARE(driver.shownCount(), 1);
    }
    // With no lines present, the added position line takes the current top line, 30, which is the
    // bookmark's line too.
    QCOMPARE(m_reader->program.readFile("lmoth.bmk"), QByteArray(";30\r\n30;First\r\n"));
    QCOMPARE(listedBookmarks(m_reader->bookmarksMenu), QStringList{"First"});
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), QStringList{"First"});
    m_reader->textView->setTopLine(0);
    m_reader->bookmarksMenu->actions().at(3)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 30);
}

// Such a book takes over the position line of the book that was left; a bookmark added at once
// writes it unchanged, and leaving the book rewrites it with this book's top line.
void ReadingPositionTest::bookWithoutFileKeepsLeftPositionLine() {
    m_reader->program.writeFile("galva.bmk", ";0\r\n120;Start\r\n");
    QVERIFY(m_reader->open(kGalva));
    m_reader->textView->setTopLine(250);
    QVERIFY(m_reader->open(kMoths));
    // The line was ";0" in the file; leaving galva first rewrote it to ";250", and only then was
    // it taken over.
    QCOMPARE(m_reader->session().bookmarkLines(), QStringList{";250"});
    QVERIFY(listedBookmarks(m_reader->bookmarksMenu).isEmpty());

    m_reader->textView->setTopLine(40);
    {
        InputBoxDriver driver(QStringLiteral("Moth"));
        m_reader->bookmarks->addBookmark();
    }
    // The top line is 40 at this time and goes into the bookmark alone; the position line still
    // holds galva's 250.
    QCOMPARE(m_reader->program.readFile("lmoth.bmk"), QByteArray(";250\r\n40;Moth\r\n"));
    m_reader->textView->setTopLine(60);
    QVERIFY(m_reader->open(kCinder));
    QCOMPARE(m_reader->program.readFile("lmoth.bmk"), QByteArray(";60\r\n40;Moth\r\n"));
    // Galva's file keeps the state of its own leaving: nothing done in the next book reaches it.
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(";250\r\n120;Start\r\n"));
}

void ReadingPositionTest::bookWithoutFileCarriesOnlyPositionLine_data() {
    QTest::addColumn<QByteArray>("leftFile");
    QTest::addColumn<QStringList>("carried");
    QTest::addColumn<QByteArray>("closedFile");
    QTest::newRow("position line first")
        << QByteArray(";0\r\n120;Start\r\n") << QStringList{";250"} << QByteArray(";40\r\n");
    // Leaving galva rewrites its ";300" to ";250", but the new book gets ";0", because galva's
    // first line is a bookmark.
    QTest::newRow("bookmark first")
        << QByteArray("120;Start\r\n;300\r\n") << QStringList{";0"} << QByteArray(";40\r\n");
    QTest::newRow("empty line first")
        << QByteArray("\r\n;300\r\n") << QStringList{";0"} << QByteArray(";40\r\n");
    // No lines are taken over, so closing has no position line to rewrite. The new book's file is
    // still created, with zero bytes.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QByteArray();
}

// A bookmark of the book that was left never reaches the new book's file.
void ReadingPositionTest::bookWithoutFileCarriesOnlyPositionLine() {
    QFETCH(QByteArray, leftFile);
    QFETCH(QStringList, carried);
    QFETCH(QByteArray, closedFile);
    m_reader->program.writeFile("galva.bmk", leftFile);
    QVERIFY(m_reader->open(kGalva));
    m_reader->textView->setTopLine(250);
    QVERIFY(m_reader->open(kMoths));
    QCOMPARE(m_reader->session().bookmarkLines(), carried);
    QVERIFY(listedBookmarks(m_reader->bookmarksMenu).isEmpty());

    m_reader->textView->setTopLine(40);
    // Closing the window saves the open book just as opening another one does.
    QVERIFY(m_reader->window->close());
    QCOMPARE(m_reader->program.readFile("lmoth.bmk"), closedFile);
    QVERIFY(m_boxes->texts().isEmpty());
}

// Seen over a text that stays: a member that fails its checksum yields no text.
void ReadingPositionTest::resetViewKeepsColumn() {
    QVERIFY(m_reader->open(kGalva));
    m_reader->textView->setCaretPosition({500, 3});
    // Changes the checksum stored in the archive, not the text, and does so before the book is
    // opened.
    patchFirstMember(m_reader->books() + kMoths, ZipField::Crc, 0x12345678);
    QVERIFY(m_reader->open(kMoths));
    QCOMPARE(m_reader->textView->lineText(500), QStringLiteral("line 500"));
    QCOMPARE(m_reader->textView->caretPosition(), (TextPosition{0, 3}));
    QCOMPARE(m_reader->textView->topLine(), 0);
}

void ReadingPositionTest::closingSavesOnlyWithOpenBook() {
    QVERIFY(m_reader->window->close());
    QVERIFY(QDir(m_reader->books()).entryList({"*.bmk"}).isEmpty());

    QVERIFY(m_reader->open(kGalva));
    // An accepted close hides the window, so it is shown again for the second close.
    m_reader->window->show();
    m_reader->textView->setTopLine(77);
    QVERIFY(m_reader->window->close());
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(";77\r\n"));
    QVERIFY(m_boxes->texts().isEmpty());
}

void ReadingPositionTest::failedCloseKeepsWindowOpen() {
    m_reader->program.writeFile("galva.bmk", ";5\r\n");
    QVERIFY(m_reader->open(kGalva));
    // Makes the save fail. This needs a user who is bound by file permissions; root could write
    // all the same.
    QVERIFY(QFile::setPermissions(m_reader->books() + "galva.bmk", QFileDevice::ReadOwner));
    m_reader->textView->setTopLine(77);

    const QString message = "Cannot create file " + m_reader->books() + "galva.bmk.";
    QVERIFY(!m_reader->window->close());
    QVERIFY(m_reader->window->isVisible());
    // The failed close leaves the book open and unsaved, so a second try fails the same way and
    // reports the file again.
    QVERIFY(!m_reader->window->close());
    QCOMPARE(m_boxes->texts(), (QStringList{message, message}));
    QCOMPARE(m_boxes->boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(";5\r\n"));

    QVERIFY(QFile::setPermissions(m_reader->books() + "galva.bmk",
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Once the file can be written, the same window closes and saves the top line that was kept
    // through both failures.
    QVERIFY(m_reader->window->close());
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(";77\r\n"));
}

void ReadingPositionTest::failedSaveStopsOpening_data() {
    QTest::addColumn<bool>("readOnlyDirectory");
    QTest::newRow("read-only bookmark file") << false;
    // Here galva.bmk itself stays writable and only its directory is locked; the save must fail
    // with the same message.
    QTest::newRow("read-only books directory") << true;
}

// Nothing of the opening happens: the old book stays open as it was.
void ReadingPositionTest::failedSaveStopsOpening() {
    QFETCH(bool, readOnlyDirectory);
    m_reader->program.writeFile("galva.bmk", ";5\r\n");
    QVERIFY(m_reader->open(kGalva));
    m_reader->textView->setTopLine(300);
    // A directory needs the execute permission to be entered, so it stays set while the write
    // permission is taken away.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const QString locked = readOnlyDirectory ? m_reader->books() : m_reader->books() + "galva.bmk";
    QVERIFY(QFile::setPermissions(locked, readable));

    QVERIFY(!m_reader->open(kMoths));
    // Given back before the comparisons, because a failed one returns at once and would leave the
    // directory locked.
    QVERIFY(QFile::setPermissions(locked, readable | QFileDevice::WriteOwner));
    QCOMPARE(m_boxes->texts(),
             QStringList{"Cannot create file " + m_reader->books() + "galva.bmk."});
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(";5\r\n"));
    QCOMPARE(m_reader->session().archive(), kGalva);
    QCOMPARE(m_reader->chapterTree->model()->index(0, 0).data().toString(), kGalva);
    QCOMPARE(m_reader->textView->topLine(), 300);
    // The book that was not opened has left no file of its own, and the failed save no other .bmk
    // file.
    QCOMPARE(QDir(m_reader->books()).entryList({"*.bmk"}), QStringList{"galva.bmk"});
}

void ReadingPositionTest::loadErrorsStopOpening_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("listed");
    // An empty array stands for a file that cannot be opened; "%1" is replaced by the books
    // directory. The lines taken over from galva stay in the session, but none is listed.
    QTest::newRow("unreadable file") << QByteArray() << "Cannot open file %1lmoth.bmk." << 0
                                     << QStringList{";250"} << QStringList{};
    QTest::newRow("position that is not an integer")
        << QByteArray(";100\r\n8;A\r\n;12x\r\n;300\r\n") << "'12x' is not a valid integer value."
        << 100 << QStringList{";100", "8;A", ";12x", ";300"} << QStringList{"A", "12x", "300"};
}

// Position lines before the bad one have moved the caret. The new text is shown and every menu
// lists the lines that are left, also those filled before; the opening does not count as done.
void ReadingPositionTest::loadErrorsStopOpening() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(int, caretLine);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, listed);
    // A directory under the file's name makes opening it as a file fail.
    if (file.isEmpty())
        QVERIFY(QDir(m_reader->books()).mkdir("lmoth.bmk"));
    else
        m_reader->program.writeFile("lmoth.bmk", file);
    m_reader->program.writeFile("galva.bmk", ";0\r\n120;Start\r\n");
    QVERIFY(m_reader->open(kGalva));
    // Fills both menus with galva's bookmark first; an entry left over from it would show in the
    // comparisons after the failure.
    QCOMPARE(listedBookmarks(m_reader->bookmarksMenu), QStringList{"Start"});
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), QStringList{"Start"});
    m_reader->textView->setTopLine(250);

    QVERIFY(!m_reader->open(kMoths));
    QCOMPARE(m_boxes->texts(), QStringList{message.replace("%1", m_reader->books())});
    QCOMPARE(m_reader->textView->caretPosition().line, caretLine);
    QCOMPARE(m_reader->session().bookmarkLines(), lines);
    // The tree already shows the new book although open() returned false.
    QCOMPARE(m_reader->chapterTree->model()->index(0, 0).data().toString(), kMoths);
    QCOMPARE(listedBookmarks(m_reader->bookmarksMenu), listed);
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), listed);
    // The delete list is read only after its command has been chosen from the text menu.
    m_reader->chooseDeleteFromTextMenu();
    QCOMPARE(shownCaptions(m_reader->deleteBookmarkMenu, 0), listed);
    if (!listed.isEmpty()) {
        m_reader->bookmarksMenu->actions().at(3)->trigger();
        QCOMPARE(m_reader->textView->caretPosition().line, 8);
    }
}

// The opening stops after the new text is shown, while the lines belong to no book: the file
// could not be read. Neither adding a bookmark (which reports the file again), nor closing, nor
// opening another book writes them anywhere; galva's file keeps what was saved when it was left.
void ReadingPositionTest::unreadableFileNeverWritesLinesIntoOtherBook() {
    m_reader->program.writeFile("galva.bmk", ";0\r\n120;Start\r\n");
    QVERIFY(QDir(m_reader->books()).mkdir("lmoth.bmk"));
    QVERIFY(m_reader->open(kGalva));
    m_reader->textView->setTopLine(250);

    QVERIFY(!m_reader->open(kMoths));
    QCOMPARE(m_boxes->texts(), QStringList{"Cannot open file " + m_reader->books() + "lmoth.bmk."});
    // The archive has changed although the lines are still those taken over from galva, so the
    // archive's name alone does not tell whose lines they are.
    QCOMPARE(m_reader->session().archive(), kMoths);
    const QByteArray galvaFile(";250\r\n120;Start\r\n");
    QCOMPARE(m_reader->program.readFile("galva.bmk"), galvaFile);

    {
        InputBoxDriver driver(QStringLiteral("Lost"));
        m_reader->window->findChild<QAction*>(QStringLiteral("addBookmarkEntry"))->trigger();
        // The error comes before the question for a text, so the input box never appears.
        QCOMPARE(driver.shownCount(), 0);
    }
    QCOMPARE(m_boxes->texts().size(), 2);
    QCOMPARE(m_boxes->texts().last(), m_boxes->texts().first());
    // The window closes without a third message, since nothing is saved. The count of two at the
    // end of the test covers this close and the next opening as well.
    QVERIFY(m_reader->window->close());
    m_reader->textView->setTopLine(500);
    QVERIFY(m_reader->open(kCinder));
    QVERIFY(QFileInfo(m_reader->books() + "lmoth.bmk").isDir());
    QCOMPARE(m_reader->program.readFile("galva.bmk"), galvaFile);
    QCOMPARE(m_reader->program.readFile("cindr.bmk"), std::nullopt);

    // Back in galva.zip, its place and its bookmark are as they were.
    QVERIFY(m_reader->open(kGalva));
    // Shows that the file was not only left alone but can still be read and restored.
    QCOMPARE(m_reader->textView->caretPosition(), (TextPosition{250, 0}));
    QCOMPARE(listedBookmarks(m_reader->bookmarksMenu), QStringList{"Start"});
    QCOMPARE(m_boxes->texts().size(), 2);
}

// Before any book was opened nothing is saved, whatever the current archive has become.
void ReadingPositionTest::failedFirstOpeningWritesNothing() {
    // Without this file the book cannot be opened, so the session still has no open book.
    QVERIFY(QFile::remove(m_reader->books() + "lmoth.txt"));
    QVERIFY(!m_reader->open(kMoths));
    QVERIFY(!m_reader->session().isBookOpened());
    QVERIFY(m_reader->window->close());
    QVERIFY(m_reader->open(kGalva));
    QVERIFY(QDir(m_reader->books()).entryList({"*.bmk"}).isEmpty());
    // The line a session holds when no earlier book has left it one.
    QCOMPARE(m_reader->session().bookmarkLines(), QStringList{";0"});
}

QTEST_MAIN(ReadingPositionTest)
#include "tst_readingposition.moc"
