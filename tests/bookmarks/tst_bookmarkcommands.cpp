/*
 * Runs the reader on two generated books and follows bookmarks from the input box to the lines in
 * memory, the file on disk and the entries of both menus. A typical test writes galva.bmk and
 * opens the book with openWith(), moves the top line, adds through add() and compares the results.
 * Lines and file are compared separately because adding writes the file at once, while deleting
 * leaves it alone until a later save. verifyMenusAgreeWithLines() ties both menus to the lines in
 * memory.
 */
#include "bookmarks/bookmarkentries.h"
#include "bookmarks/bookmarklines.h"
#include "inputboxdriver.h"
#include "readerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/shownmenu.h"
#include "textview/textview.h"
#include "textview/textviewfixture.h"
#include "ui/errorreport.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int kTextLines = 1000;
constexpr int kWholeLines = 10;
const QString kGalva = QStringLiteral("galva.zip");
const QString kMoths = QStringLiteral("lmoth.zip");
// The first line holds the reading position after its ";", the other two a line number and a text.
const QByteArray kThreeLines(";0\r\n120;Start\r\n480;Storm\r\n");

// The captions of an open menu's entries from a position on.
QStringList captionsOf(const QMenu* menu, int from) {
    QStringList captions;
    // Reads the actions as they stand, without opening the menu again, so entries that were not
    // brought up to date would show.
    for (const QAction* entry : menu->actions().mid(from))
        captions.append(entry->text());
    return captions;
}

// Chooses an entry of a popped-up menu with the mouse.
void clickEntry(QMenu* menu, int position) {
    QAction* entry = menu->actions().at(position);
    // The rectangle comes from the menu's layout and the click goes to the widget, so callers
    // first wait until the menu is exposed.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

} // namespace

// Adding, listing, jumping to and deleting bookmarks through the three menus.
class BookmarkCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void addsBookmarkAtTopLine_data();
    void addsBookmarkAtTopLine();
    void cancelledBoxChangesNothing();
    void rejectedTextsChangeNothing_data();
    void rejectedTextsChangeNothing();
    void textKeepsToCodePageAndLength();
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
    void nothingOpenShowsNoBoxAndEmptyList();
    void threeLineFileThroughBothMenus();
    void deleteFromTextPopupLeavesBookmarksMenu();
    void deletingLastBookmarkKeepsFileUntilNextSave();
    void sameTextTwiceGivesTwoEntries();
    void handEditedLinesReportEmptyNumber();
    void captionsShownLiterally();
    void failedWriteAddsNothing_data();
    void failedWriteAddsNothing();
    void shownMenusChangeOnlyChangedEntries();
    void entriesFollowLinesReplacedWhileShown();

private:
    void openWith(const QByteArray& bookmarkFile);
    void add(const QString& text, InputBoxDriver::Answer answer = InputBoxDriver::Answer::OkButton,
             InputBoxDriver::Entry entry = InputBoxDriver::Entry::Typed);
    // Whether both menus list exactly lines 1 onwards of the bookmark lines.
    void verifyMenusAgreeWithLines();

    std::unique_ptr<ReaderFixture> m_reader;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

// Qt Test calls this before each test function and, with a data table, before each row, so no row
// sees files or lines left by another. The recorder is made last and goes first in cleanup().
void BookmarkCommandsTest::init() {
    m_reader =
        std::make_unique<ReaderFixture>(QStringList{kGalva, kMoths}, kTextLines, kWholeLines);
    m_boxes = std::make_unique<MessageBoxRecorder>();
}

void BookmarkCommandsTest::cleanup() {
    m_boxes.reset();
    m_reader.reset();
}

// The file has to be in place before the book is opened, because opening reads the bookmark lines
// from it.
void BookmarkCommandsTest::openWith(const QByteArray& bookmarkFile) {
    m_reader->program.writeFile("galva.bmk", bookmarkFile);
    QVERIFY(m_reader->open(kGalva));
}

void BookmarkCommandsTest::add(const QString& text, InputBoxDriver::Answer answer,
                               InputBoxDriver::Entry entry) {
    // addBookmark() does not return while its box is open, so the driver must already be polling
    // when it is called. The count of 1 holds for cancelled and rejected texts as well: a rejected
    // text is reported after the box has closed, and the box does not come back.
    InputBoxDriver driver(text, answer, entry);
    runHandler([this] { m_reader->bookmarks->addBookmark(); });
    QCOMPARE(driver.shownCount(), 1);
    QCOMPARE(driver.title(), QStringLiteral("Bookmark"));
    QCOMPARE(driver.prompt(), QStringLiteral("Text:"));
    QVERIFY(driver.wasCentred());
}

void BookmarkCommandsTest::verifyMenusAgreeWithLines() {
    QStringList captions;
    for (const QString& line : m_reader->session().bookmarkLines().mid(1))
        captions.append(literalMenuText(bookmarkCaption(line)));
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), captions);
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), captions);
}

void BookmarkCommandsTest::addsBookmarkAtTopLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<InputBoxDriver::Answer>("answer");
    QTest::addColumn<QString>("stored");
    QTest::newRow("OK button") << "Start" << InputBoxDriver::Answer::OkButton << "Start";
    QTest::newRow("Enter") << "Start" << InputBoxDriver::Answer::Enter << "Start";
    QTest::newRow("blanks trimmed")
        << "   The storm  " << InputBoxDriver::Answer::OkButton << "The storm";
    QTest::newRow("inner blanks kept") << "a  b" << InputBoxDriver::Answer::OkButton << "a  b";
}

// The new line goes last; the file is written whole with its position line as it stands.
void BookmarkCommandsTest::addsBookmarkAtTopLine() {
    QFETCH(QString, typed);
    QFETCH(InputBoxDriver::Answer, answer);
    QFETCH(QString, stored);
    // The position line differs from the top line set next, so a save that wrote the current
    // position into it would turn ";7" into ";300" and be noticed.
    openWith(";7\r\n120;Old\r\n");
    m_reader->textView->setTopLine(300);
    add(typed, answer);
    QCOMPARE(m_reader->session().bookmarkLines(), (QStringList{";7", "120;Old", "300;" + stored}));
    QCOMPARE(m_reader->program.readFile("galva.bmk"),
             ";7\r\n120;Old\r\n300;" + stored.toLatin1() + "\r\n");
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), (QStringList{"Old", stored}));
    verifyMenusAgreeWithLines();
    QVERIFY(m_boxes->texts().isEmpty());
}

void BookmarkCommandsTest::cancelledBoxChangesNothing() {
    openWith(kThreeLines);
    m_reader->textView->setTopLine(300);
    // The text is typed before Escape is pressed, so a box that handed it over in spite of the
    // cancel would add a bookmark.
    add(QStringLiteral("Never"), InputBoxDriver::Answer::Escape);
    QCOMPARE(m_reader->session().bookmarkLines(), (QStringList{";0", "120;Start", "480;Storm"}));
    QCOMPARE(m_reader->program.readFile("galva.bmk"), kThreeLines);
    verifyMenusAgreeWithLines();
    QVERIFY(m_boxes->texts().isEmpty());
}

void BookmarkCommandsTest::rejectedTextsChangeNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no input") << ""
                              << "No text!";
    // Trimming comes before the check for an empty text, so four blanks count as no text.
    QTest::newRow("only blanks") << "    "
                                 << "No text!";
    QTest::newRow("semicolon inside") << "Storm;2"
                                      << "; is not allowed!";
    // Trimming leaves ";" here, so the text is not empty and the other message is due.
    QTest::newRow("semicolon among blanks") << "  ;  "
                                            << "; is not allowed!";
}

// The plain message box: no icon, the application title as caption; the file is not written.
void BookmarkCommandsTest::rejectedTextsChangeNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    openWith(kThreeLines);
    // With the file gone, any write would create it again and be seen, even one with unchanged
    // content. The lines are already in memory, so the menus do not need the file.
    QVERIFY(QFile::remove(m_reader->books() + "galva.bmk"));
    add(typed);
    QCOMPARE(m_boxes->texts(), QStringList{message});
    QCOMPARE(m_boxes->boxes().first().icon, QMessageBox::NoIcon);
    QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Brindlow E-Reader"));
    // The position line and the two bookmarks of the example file.
    QCOMPARE(m_reader->session().bookmarkLines().size(), 3);
    QCOMPARE(m_reader->program.readFile("galva.bmk"), std::nullopt);
    verifyMenusAgreeWithLines();
}

// The box takes at most 255 characters; what the code page lacks is stored as "?", and the
// lines and menus show what the file holds.
void BookmarkCommandsTest::textKeepsToCodePageAndLength() {
    openWith(";0\r\n");
    // The 300 characters are sent as single key events, and the edit drops those after the 255th.
    // The top line is still 0, hence the "0;" in front.
    add(QString(300, 'x'));
    QCOMPARE(m_reader->session().bookmarkLines().last(), "0;" + QString(255, 'x'));

    // U+6F22 has no place in the code page and becomes "?", while the other three special
    // characters are kept as the single bytes EF, 93 and 94 in the file.
    add(QStringLiteral("na\u00EFve \u6F22 \u201Cq\u201D"));
    const QString shown = QStringLiteral("na\u00EFve ? \u201Cq\u201D");
    QCOMPARE(m_reader->session().bookmarkLines().last(), "0;" + shown);
    QCOMPARE(m_reader->program.readFile("galva.bmk"),
             ";0\r\n0;" + QByteArray(255, 'x') + "\r\n0;na\xEFve ? \x93q\x94\r\n");
    // Starts at 4 to pass over the entry with the 255 characters.
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 4), QStringList{shown});
}

void BookmarkCommandsTest::pastedLineBreaksBecomeBlanks_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("listed");
    // The length is given because a plain C string would end at the NUL, after "ab".
    QTest::newRow("NUL") << QString::fromLatin1("ab\0cd", 5) << QByteArray("ab cd") << "ab cd";
    QTest::newRow("LF and CR") << "line1\nline2\rline3" << QByteArray("line1 line2 line3")
                               << "line1 line2 line3";
    // Each break character becomes a blank of its own, so the pair gives two.
    QTest::newRow("CR LF") << "a\r\nb" << QByteArray("a  b") << "a  b";
    // The file keeps the tab; the blank is put in for the caption alone.
    QTest::newRow("tab kept") << "a\tb" << QByteArray("a\tb") << "a b";
    // Breaks are replaced before the ends are trimmed: the text turns into three blanks, "Storm"
    // and one more blank, and then into "Storm".
    QTest::newRow("breaks at the ends") << "\r\n Storm\n" << QByteArray("Storm") << "Storm";
}

// A pasted text never breaks the file's lines: the bookmark is one line, and the file reads back
// whole when the book is opened again.
void BookmarkCommandsTest::pastedLineBreaksBecomeBlanks() {
    QFETCH(QString, pasted);
    QFETCH(QByteArray, stored);
    QFETCH(QString, listed);
    openWith(";0\r\n120;Start\r\n");
    m_reader->textView->setTopLine(300);
    add(pasted, InputBoxDriver::Answer::OkButton, InputBoxDriver::Entry::Pasted);
    // A second bookmark after the pasted one shows that its line ends where it should and the next
    // starts on a line of its own.
    add(QStringLiteral("Later"));
    const QByteArray file = ";0\r\n120;Start\r\n300;" + stored + "\r\n300;Later\r\n";
    QCOMPARE(m_reader->program.readFile("galva.bmk"), file);

    // Going to the other book and back makes the lines come from the file again instead of from
    // memory.
    QVERIFY(m_reader->open(kMoths));
    QVERIFY(m_reader->open(kGalva));
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), (QStringList{"Start", listed, "Later"}));
    verifyMenusAgreeWithLines();
    // Entry 3 is "Start", so 4 is the pasted bookmark, which must have kept its number 300.
    m_reader->bookmarksMenu->actions().at(4)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 300);
    QVERIFY(m_boxes->texts().isEmpty());
}

// init() has started the reader but opened no book, so the session holds nothing but the position
// line ";0".
void BookmarkCommandsTest::nothingOpenShowsNoBoxAndEmptyList() {
    InputBoxDriver driver(QStringLiteral("Start"));
    m_reader->bookmarks->addBookmark();
    QCOMPARE(driver.shownCount(), 0);
    // Both ways of asking for the delete list must give an empty one; hiding it in between keeps
    // the first from being open at the second.
    for (const auto choose : {&ReaderFixture::chooseDeleteFromBookmarksMenu,
                              &ReaderFixture::chooseDeleteFromTextMenu}) {
        (m_reader.get()->*choose)();
        QVERIFY(m_reader->deleteBookmarkMenu->actions().isEmpty());
        m_reader->deleteBookmarkMenu->hide();
    }
    QVERIFY(shownCaptions(m_reader->bookmarksMenu, 3).isEmpty());
    QVERIFY(shownCaptions(m_reader->textContextMenu, 5).isEmpty());
    QCOMPARE(m_reader->session().bookmarkLines(), QStringList{";0"});
}

// The example file: entries 3 and 4 of BOOKMARKS and 5 and 6 of the text view's popup.
void BookmarkCommandsTest::threeLineFileThroughBothMenus() {
    openWith(kThreeLines);
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), (QStringList{"Start", "Storm"}));
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), (QStringList{"Start", "Storm"}));

    m_reader->bookmarksMenu->actions().at(4)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 480);
    QCOMPARE(m_reader->textView->topLine(), 471);
    m_reader->textContextMenu->actions().at(5)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 120);
    QCOMPARE(m_reader->textView->topLine(), 120);
    m_reader->textContextMenu->actions().at(6)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 480);

    // From the toolbar the list opens at the delete button, twice the toolbar's height down.
    m_reader->deleteBookmarkButton->click();
    QMenu* list = m_reader->deleteBookmarkMenu;
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QCOMPARE(captionsOf(list, 0), (QStringList{"Start", "Storm"}));
    QCOMPARE(list->pos(),
             m_reader->window->frameGeometry().topLeft() +
                 QPoint(m_reader->deleteBookmarkButton->x(), 2 * m_reader->toolbar->height()));
    clickEntry(list, 0);
    QVERIFY(!list->isVisible());

    QCOMPARE(m_reader->session().bookmarkLines(), (QStringList{";0", "480;Storm"}));
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), QStringList{"Storm"});
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), QStringList{"Storm"});
    // Deleting changes the lines in memory and both menus, but the file still has all three lines.
    QCOMPARE(m_reader->program.readFile("galva.bmk"), kThreeLines);

    m_reader->textView->setTopLine(0);
    // "Storm" has moved up to the place of the deleted entry and must jump to its own line, not to
    // 120.
    m_reader->bookmarksMenu->actions().at(3)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 480);
    QVERIFY(m_boxes->texts().isEmpty());
}

// From the text view's popup the list opens over the text, and BOOKMARKS is not rebuilt.
void BookmarkCommandsTest::deleteFromTextPopupLeavesBookmarksMenu() {
    openWith(kThreeLines);
    // Fills the menu first, so that there are bookmark entries whose identity can be compared. A
    // rebuild would give equal captions on new action objects, which the comparison of pointers
    // tells apart.
    shownCaptions(m_reader->bookmarksMenu, 3);
    const QList<QAction*> before = m_reader->bookmarksMenu->actions();
    m_reader->chooseDeleteFromTextMenu();
    QMenu* list = m_reader->deleteBookmarkMenu;
    QVERIFY(QTest::qWaitForWindowExposed(list));
    const QSize view = m_reader->textView->size();
    QCOMPARE(list->pos(), m_reader->window->frameGeometry().topLeft() +
                              QPoint(view.width() / 2, view.height() / 2));
    QCOMPARE(m_reader->bookmarksMenu->actions(), before);

    // Entry 1 is "480;Storm", the last line, so the position line and "120;Start" remain.
    clickEntry(list, 1);
    QCOMPARE(m_reader->session().bookmarkLines(), (QStringList{";0", "120;Start"}));
    verifyMenusAgreeWithLines();
}

void BookmarkCommandsTest::deletingLastBookmarkKeepsFileUntilNextSave() {
    openWith(";0\r\n120;Start\r\n");
    m_reader->chooseDeleteFromBookmarksMenu();
    // Triggering the action needs no visible menu, unlike a click with the mouse.
    m_reader->deleteBookmarkMenu->actions().first()->trigger();
    QVERIFY(shownCaptions(m_reader->bookmarksMenu, 3).isEmpty());
    QVERIFY(shownCaptions(m_reader->textContextMenu, 5).isEmpty());
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(";0\r\n120;Start\r\n"));

    // Opening the other book saves the one being left. The file then gets the top line as its
    // position and loses the deleted bookmark, which leaves ";9" alone.
    m_reader->textView->setTopLine(9);
    QVERIFY(m_reader->open(kMoths));
    QCOMPARE(m_reader->program.readFile("galva.bmk"), QByteArray(";9\r\n"));
}

void BookmarkCommandsTest::sameTextTwiceGivesTwoEntries() {
    openWith(";0\r\n");
    m_reader->textView->setTopLine(100);
    add(QStringLiteral("Here"));
    m_reader->textView->setTopLine(200);
    add(QStringLiteral("Here"));
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), (QStringList{"Here", "Here"}));
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), (QStringList{"Here", "Here"}));
    m_reader->textView->setTopLine(0);
    m_reader->bookmarksMenu->actions().at(3)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 100);
    m_reader->textContextMenu->actions().at(6)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 200);

    m_reader->chooseDeleteFromTextMenu();
    // Entry 1 must remove the second bookmark. A deletion that searched by text would find the
    // first and leave "200;Here".
    m_reader->deleteBookmarkMenu->actions().at(1)->trigger();
    QCOMPARE(m_reader->session().bookmarkLines(), (QStringList{";0", "100;Here"}));
    verifyMenusAgreeWithLines();
}

// A line without ";" is listed whole; a later line starting with ";" is a position line whose
// text after the ";" is listed. Neither has a number to jump to.
void BookmarkCommandsTest::handEditedLinesReportEmptyNumber() {
    openWith(";0\r\nno semicolon\r\n;300\r\n");
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), (QStringList{"no semicolon", "300"}));
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), (QStringList{"no semicolon", "300"}));
    // Of the two position lines the later one, ";300", has set the caret on opening, although ";0"
    // comes first.
    QCOMPARE(m_reader->textView->caretPosition().line, 300);
    // One line is tried through each menu: "no semicolon" from BOOKMARKS, ";300" from the popup.
    // Both give an empty number, which the message quotes as ''. The caret must stay where it was.
    m_reader->bookmarksMenu->actions().at(3)->trigger();
    m_reader->textContextMenu->actions().at(6)->trigger();
    const QString message = QStringLiteral("'' is not a valid integer value.");
    QCOMPARE(m_boxes->texts(), (QStringList{message, message}));
    QCOMPARE(m_reader->textView->caretPosition().line, 300);
}

// "&" marks no access key, and captions beginning with "-", "=", "." or ":" are ordinary entries
// that can be chosen and deleted; a tab starts no right-aligned part.
void BookmarkCommandsTest::captionsShownLiterally() {
    // The line for 600 holds backslashes followed by letters, which stay as they are; the one for
    // 700 holds a real tab, which is listed as a blank.
    openWith(";0\r\n100;Tom & Jerry\r\n200;-dash\r\n300;=eq\r\n400;.dot\r\n500;:colon\r\n"
             "600;a\\tb\\n\r\n700;a\tb\r\n");
    shownCaptions(m_reader->bookmarksMenu, 3);
    const QList<QAction*> entries = m_reader->bookmarksMenu->actions().mid(3);
    QCOMPARE(entries.size(), 7);
    // Doubling the "&" is how a Qt menu shows the character itself instead of underlining the next
    // one.
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Tom && Jerry"));
    QCOMPARE(entries.at(5)->text(), QStringLiteral("a\\tb\\n"));
    QCOMPARE(entries.at(6)->text(), QStringLiteral("a b"));
    for (const QAction* entry : entries) {
        QVERIFY(!entry->isSeparator());
        QVERIFY(entry->isEnabled());
        QVERIFY(QKeySequence::mnemonic(entry->text()).isEmpty());
    }

    m_reader->bookmarksMenu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(m_reader->bookmarksMenu));
    // Entry 4 is "-dash", the second bookmark. Choosing it with the mouse shows that it is no
    // separator, since a separator could not be chosen.
    clickEntry(m_reader->bookmarksMenu, 4);
    QCOMPARE(m_reader->textView->caretPosition().line, 200);

    m_reader->chooseDeleteFromBookmarksMenu();
    QVERIFY(QTest::qWaitForWindowExposed(m_reader->deleteBookmarkMenu));
    // The same bookmark is entry 1 of the delete list. Once it is gone, "300;=eq" moves up to
    // index 2 of the lines.
    clickEntry(m_reader->deleteBookmarkMenu, 1);
    QCOMPARE(m_reader->session().bookmarkLines().at(2), QStringLiteral("300;=eq"));
    verifyMenusAgreeWithLines();
}

void BookmarkCommandsTest::failedWriteAddsNothing_data() {
    QTest::addColumn<bool>("readOnlyDirectory");
    QTest::newRow("read-only bookmark file") << false;
    // The write also fails when the file itself is writable and its directory is not, with the
    // same message.
    QTest::newRow("read-only books directory") << true;
}

// The line is taken back, so the lines, both menus and the delete list agree, and the file is as
// it was.
void BookmarkCommandsTest::failedWriteAddsNothing() {
    QFETCH(bool, readOnlyDirectory);
    openWith(kThreeLines);
    // The execute bit stays set because a directory without it could not be entered, and then
    // reading the file would fail too.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const QString locked = readOnlyDirectory ? m_reader->books() : m_reader->books() + "galva.bmk";
    QVERIFY(QFile::setPermissions(locked, readable));

    add(QStringLiteral("Lost"));
    // Made writable again before the comparisons: a failing one returns from the test at once, and
    // the locked directory could then not be cleared away.
    QVERIFY(QFile::setPermissions(locked, readable | QFileDevice::WriteOwner));
    QCOMPARE(m_boxes->texts(),
             QStringList{"Cannot create file " + m_reader->books() + "galva.bmk."});
    QCOMPARE(m_boxes->boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(m_reader->session().bookmarkLines(), (QStringList{";0", "120;Start", "480;Storm"}));
    QCOMPARE(m_reader->program.readFile("galva.bmk"), kThreeLines);
    verifyMenusAgreeWithLines();
    // The delete list is checked as well, since it must not offer the bookmark that was taken
    // back.
    m_reader->chooseDeleteFromTextMenu();
    QCOMPARE(captionsOf(m_reader->deleteBookmarkMenu, 0), (QStringList{"Start", "Storm"}));
}

// Once a menu has been filled, adding and deleting a bookmark change only the entry of that
// bookmark: the entries of the other bookmarks stay the same objects.
void BookmarkCommandsTest::shownMenusChangeOnlyChangedEntries() {
    openWith(kThreeLines);
    // Both menus are filled before their actions are noted: 3 + 2 in BOOKMARKS and 5 + 2 in the
    // popup. These are the five and seven objects that must still lead the menus once "Calm" has
    // been added behind them.
    shownCaptions(m_reader->bookmarksMenu, 3);
    shownCaptions(m_reader->textContextMenu, 5);
    const QList<QAction*> bookmarks = m_reader->bookmarksMenu->actions();
    const QList<QAction*> popup = m_reader->textContextMenu->actions();

    m_reader->textView->setTopLine(200);
    add(QStringLiteral("Calm"));
    QCOMPARE(m_reader->bookmarksMenu->actions().mid(0, 5), bookmarks);
    QCOMPARE(m_reader->textContextMenu->actions().mid(0, 7), popup);
    verifyMenusAgreeWithLines();

    m_reader->chooseDeleteFromTextMenu();
    QVERIFY(QTest::qWaitForWindowExposed(m_reader->deleteBookmarkMenu));
    // Deletes "Start". The old object of "Storm" must move up one place, from 4 to 3 and from 6 to
    // 5, instead of being replaced by a new one.
    clickEntry(m_reader->deleteBookmarkMenu, 0);
    QCOMPARE(m_reader->bookmarksMenu->actions().at(3), bookmarks.at(4));
    QCOMPARE(m_reader->textContextMenu->actions().at(5), popup.at(6));
    verifyMenusAgreeWithLines();
    m_reader->bookmarksMenu->actions().at(4)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 200);

    m_reader->chooseDeleteFromBookmarksMenu();
    QVERIFY(QTest::qWaitForWindowExposed(m_reader->deleteBookmarkMenu));
    QCOMPARE(captionsOf(m_reader->deleteBookmarkMenu, 0), (QStringList{"Storm", "Calm"}));
    QVERIFY(m_boxes->texts().isEmpty());
}

// A menu that is showing when the lines are replaced lists the new lines at once.
void BookmarkCommandsTest::entriesFollowLinesReplacedWhileShown() {
    openWith(kThreeLines);
    // Written before the menu opens, so that opening the second book finds a bookmark of its own
    // to list.
    m_reader->program.writeFile("lmoth.bmk", ";0\r\n7;Moth\r\n");
    m_reader->bookmarksMenu->popup(QPoint(10, 10));
    QVERIFY(m_reader->open(kMoths));
    // The menu is not opened again in between, so "Moth" can be there only if the open menu was
    // refilled when the lines changed.
    QCOMPARE(captionsOf(m_reader->bookmarksMenu, 3), QStringList{"Moth"});
    m_reader->bookmarksMenu->actions().at(3)->trigger();
    QCOMPARE(m_reader->textView->caretPosition().line, 7);
}

// Supplies main() with a QApplication and runs the private slots. The class with Q_OBJECT is
// defined in a .cpp file, so its moc code is included after it.
QTEST_MAIN(BookmarkCommandsTest)
#include "tst_bookmarkcommands.moc"
