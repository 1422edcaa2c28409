/*
 * Runs the reader on a temporary program directory and checks what becomes of menus, text,
 * caption, session and bookmark files as books are opened, left, refused and closed. A test first
 * writes files.txt and any extra books, then starts the reader, triggers a menu entry and waits
 * for the task gate to go idle before comparing. Message boxes are recorded rather than shown, so
 * a test can also prove that none appeared. The window, the directory and the recorder are made
 * anew for each test function and data row, so nothing carries over in them.
 */
#include "session/readingsession.h"
#include "app/startup.h"
#include "find/finddialog.h"
#include "finddialogdriver.h"
#include "session/taskgate.h"
#include "support/dialogdriver.h"
#include "support/messageboxrecorder.h"
#include "support/programdirectory.h"
#include "support/shownmenu.h"
#include "textview/textview.h"
#include "ui/inputbox.h"
#include "ui/panesplitter.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// The bytes 0x93 and 0x94 are curly quotes in Windows-1252; the tests expect them as U+201C and
// U+201D. With its CR LF line ends and the blank second line, this text shows as four lines, as
// the final line break starts no fifth one.
const QByteArray kGalva = "LETTERS FROM GALVADOR\r\n\r\nCHAPTER I\r\nDear \x93sister\x94\r\n";
// Line ends are bare LF here, so that the two books together cover both forms.
const QByteArray kMoths = "THE LANTERN MOTHS\nOF DUNMORRAN\n";

// Takes the entries in menu order and keeps empty captions, so an entry without a title still
// counts in a comparison.
QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (const QAction* entry : menu->actions())
        captions.append(entry->text());
    return captions;
}

QStringList linesOf(const TextView* view) {
    QStringList lines;
    for (int i = 0; i < view->lineCount(); ++i)
        lines.append(view->lineText(i));
    return lines;
}

} // namespace

// Start-up from the books directory, and opening books through their entries.
class BookOpeningTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void entriesFollowFilesList_data();
    void entriesFollowFilesList();
    void missingFilesListReportsAndStartsEmpty();
    void opensBook();
    void entryWithoutTitleRereadsOpenBook();
    void entryWithoutTitleBeforeAnyBook();
    void windowTitleNamesTheBookAndTheReader();
    void failedSwitchKeepsShownBookWorking_data();
    void failedSwitchKeepsShownBookWorking();
    void unknownMethodKeepsTextButTakesCaption();
    void positionIsSavedOnLeavingAndOnClosing();
    void shortcutsWorkWhereverTheFocusIs_data();
    void shortcutsWorkWhereverTheFocusIs();
    void closeWaitsForTheSearch();

private:
    // These lookups go through m_window, so start() must have run before them. They return null
    // when no child of that type has the name.
    QMenu* menu(const char* name) const { return m_window->findChild<QMenu*>(QLatin1String(name)); }
    PaneSplitter* splitter() const {
        return m_window->findChild<PaneSplitter*>(QStringLiteral("splitter"));
    }
    TextView* textView() const {
        return m_window->findChild<TextView*>(QStringLiteral("textView"));
    }

    // Starts the reader on the program directory, answering any message box.
    void start();
    // Accepts the strings of the data rows: "remove " with a file name, or the name of a kind of
    // damage. A string that matches no earlier branch gets the oversized member.
    void damageGalva(const QString& damage) const;
    // The bookmarks BOOKMARKS lists when it is opened.
    QStringList shownBookmarks() const;
    QAction* entry(const QString& caption) const;
    void open(const QString& caption);
    void waitForTasks() const;

    // The recorder is made before the window and released after it, so boxes raised during
    // start-up or teardown are still caught.
    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

// Writes two books but no files.txt. A test must write that list before start(), and the test of
// the missing list depends on its absence.
void BookOpeningTest::init() {
    m_program = std::make_unique<ProgramDirectory>();
    m_program->writeBook(QStringLiteral("galva.zip"), kGalva);
    m_program->writeBook(QStringLiteral("lmoth.zip"), kMoths);
    m_boxes = std::make_unique<MessageBoxRecorder>();
}

// The window goes first, while the directory it works on and the recorder still exist. Qt Test
// calls this after a failed test too.
void BookOpeningTest::cleanup() {
    m_window.reset();
    m_boxes.reset();
    m_program.reset();
}

void BookOpeningTest::start() {
    m_window = startReader(m_program->path());
}

// Call this after start() when the book's entry has to exist, because an archive missing at
// start-up gets no entry. The checks inside return from this helper only; the calling test runs
// on, already marked as failed.
void BookOpeningTest::damageGalva(const QString& damage) const {
    const QString galva = m_program->books() + QStringLiteral("galva.zip");
    // The prefix "remove " has seven characters, so mid(7) turns "remove galva.txt" into
    // "galva.txt". The two hand-made archives are bare end records of 22 bytes: one announces no
    // members, the other one member whose directory entry is not there. Their lengths are given
    // explicitly because the bytes contain NULs, at which a plain literal would be cut off. The
    // last branch leaves the archive whole and only raises the size stated for its first member to
    // nearly 4 GiB.
    if (damage.startsWith(QLatin1String("remove ")))
        QVERIFY(QFile::remove(m_program->books() + damage.mid(7)));
    else if (damage == QLatin1String("not a zip"))
        m_program->writeFile(QStringLiteral("galva.zip"), "plain text");
    else if (damage == QLatin1String("no members"))
        m_program->writeFile(QStringLiteral("galva.zip"),
                             QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    // One member announced, but no directory entry where the record says it starts.
    else if (damage == QLatin1String("damaged directory"))
        m_program->writeFile(QStringLiteral("galva.zip"),
                             QByteArray("PK\x05\x06\0\0\0\0\1\0\1\0\x2E\0\0\0\0\0\0\0\0\0", 22));
    else
        patchFirstMember(galva, ZipField::UncompressedSize, 0xFFFFFFF0);
}

QStringList BookOpeningTest::shownBookmarks() const {
    return shownCaptions(menu("bookmarksMenu"), 3);
}

// Returns the first entry with this caption, so of two entries for the same book the later one is
// out of reach here. Books without a title all share the empty caption; tests trigger those by
// their position in the popup instead.
QAction* BookOpeningTest::entry(const QString& caption) const {
    for (QAction* action : menu("booksMenu")->actions())
        if (action->text() == caption)
            return action;
    // Null tells open() that no such entry exists, and its check then fails before the pointer is
    // used.
    return nullptr;
}

// Triggers the entry in the books menu and returns once the gate is idle, so callers can compare
// at once. If the entry is missing, only this helper returns early and the test goes on with
// whatever book was open.
void BookOpeningTest::open(const QString& caption) {
    QAction* action = entry(caption);
    QVERIFY(action);
    action->trigger();
    waitForTasks();
}

// Keeps the event loop running while it waits, so that timers and queued calls still get their
// turn. It returns at once when the gate is idle and fails after 60 seconds.
void BookOpeningTest::waitForTasks() const {
    const auto* gate = m_window->findChild<TaskGate*>();
    QVERIFY(QTest::qWaitFor([gate] { return !gate->isBusy(); }, 60'000));
}

void BookOpeningTest::entriesFollowFilesList_data() {
    QTest::addColumn<QByteArray>("filesList");
    QTest::addColumn<QStringList>("captions");
    // Captions do not come from the book's text: other tests put quite different text in lmoth.zip
    // and still find it under this caption.
    const QString galva = QStringLiteral("LETTERS FROM GALVADOR");
    const QString lmoth = QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN");
    QTest::newRow("CR LF") << QByteArray("galva.zip\r\nlmoth.zip\r\n") << QStringList{galva, lmoth};
    // LF, a lone CR and a last line without any line end all separate names. The repeated
    // lmoth.zip gets a second entry, so duplicates are kept.
    QTest::newRow("mixed line ends")
        << QByteArray("lmoth.zip\ngalva.zip\rlmoth.zip") << QStringList{lmoth, galva, lmoth};
    // init() writes no cindr.zip, so this name yields neither an entry nor a message box.
    QTest::newRow("missing archive skipped")
        << QByteArray("cindr.zip\r\ngalva.zip\r\n") << QStringList{galva};
    // The length is explicit because the text would otherwise end at the NUL, and the row would
    // test nothing. It counts 11 + 1 + 11 characters and the literal's own closing NUL, 24 in all.
    // The name after the first NUL must not become an entry.
    QTest::newRow("NUL ends the list")
        << QByteArray("galva.zip\r\n\0lmoth.zip\r\n", 24) << QStringList{galva};
    // An empty list is valid and gives empty menus without a message, unlike a list that is
    // missing.
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void BookOpeningTest::entriesFollowFilesList() {
    QFETCH(QByteArray, filesList);
    QFETCH(QStringList, captions);
    m_program->writeFile(QStringLiteral("files.txt"), filesList);
    start();
    QCOMPARE(captionsOf(menu("booksMenu")), captions);
    QCOMPARE(captionsOf(menu("booksPopup")), captions);
    // Holds for every row, so skipping a missing archive has to be silent.
    QVERIFY(m_boxes->boxes().isEmpty());
}

void BookOpeningTest::missingFilesListReportsAndStartsEmpty() {
    start();
    QCOMPARE(m_boxes->texts(),
             QStringList{"Cannot open file " + m_program->books() + "files.txt."});
    QCOMPARE(m_boxes->boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Brindlow E-Reader"));
    QVERIFY(menu("booksMenu")->isEmpty());
    QVERIFY(menu("booksPopup")->isEmpty());
    QVERIFY(m_window->session().archive().isEmpty());

    // The popup has no entries, yet its timer must be running once the window is active.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"))->isActive());
}

void BookOpeningTest::opensBook() {
    // lmoth.zip is listed first so that the popup's first action below is the book that is not yet
    // open.
    m_program->writeFile(QStringLiteral("files.txt"), "lmoth.zip\r\ngalva.zip\r\n");
    start();
    open(QStringLiteral("LETTERS FROM GALVADOR"));
    // The pane width belongs to the book: 286 here and 166 for the other one, which shows that
    // each switch sets it again.
    QCOMPARE(splitter()->position(), 286);
    QCOMPARE(m_window->session().archive(), QStringLiteral("galva.zip"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("LETTERS FROM GALVADOR — Brindlow E-Reader"));
    QCOMPARE(linesOf(textView()), (QStringList{"LETTERS FROM GALVADOR", "", "CHAPTER I",
                                               QStringLiteral("Dear \u201Csister\u201D")}));
    QVERIFY(m_window->session().isBookOpened());

    // The popup's entry opens the other book the same way.
    menu("booksPopup")->actions().first()->trigger();
    // Popup entries are triggered directly rather than through open(), so the wait has to be made
    // here.
    waitForTasks();
    QCOMPARE(splitter()->position(), 166);
    QCOMPARE(m_window->session().archive(), QStringLiteral("lmoth.zip"));
    QCOMPARE(linesOf(textView()), (QStringList{"THE LANTERN MOTHS", "OF DUNMORRAN"}));
    QCOMPARE(textView()->caretPosition(), (TextPosition{0, 0}));
    QVERIFY(m_boxes->boxes().isEmpty());
}

// An entry with an empty caption does not switch books. The open book is read again and stays the
// session's archive, but the caption falls back to the reader's name alone.
void BookOpeningTest::entryWithoutTitleRereadsOpenBook() {
    m_program->writeBook(QStringLiteral("Other.zip"), "other text");
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\nOther.zip\r\n");
    start();
    open(QStringLiteral("LETTERS FROM GALVADOR"));
    // Position 1 is Other.zip, as files.txt lists it second.
    menu("booksPopup")->actions().at(1)->trigger();
    waitForTasks();
    QCOMPARE(m_window->session().archive(), QStringLiteral("galva.zip"));
    QCOMPARE(splitter()->position(), 286);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Brindlow E-Reader"));
    QCOMPARE(textView()->lineText(0), QStringLiteral("LETTERS FROM GALVADOR"));
}

void BookOpeningTest::entryWithoutTitleBeforeAnyBook() {
    m_program->writeBook(QStringLiteral("Other.zip"), "other text");
    m_program->writeFile(QStringLiteral("files.txt"), "Other.zip\r\n");
    start();
    menu("booksPopup")->actions().first()->trigger();
    waitForTasks();
    // With no book open there is no archive name to build on, so the path reported is the books
    // directory followed by a bare "txt", where galva.zip would give "galva.txt".
    QCOMPARE(m_boxes->texts(), QStringList{"Cannot open file " + m_program->books() + "txt."});
    QVERIFY(m_window->session().archive().isEmpty());
    QCOMPARE(textView()->lineCount(), 0);
    QVERIFY(!m_window->session().isBookOpened());
}

// The title, also the taskbar's label, ends with the reader's name; a screen reader names the
// window by it.
void BookOpeningTest::windowTitleNamesTheBookAndTheReader() {
    m_program->writeBook(QStringLiteral("Other.zip"), "other text");
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\nOther.zip\r\n");
    start();
    // Asks the accessibility interface anew at each call, so a name that lags behind the window
    // title would show up.
    const auto windowName = [this] {
        return QAccessible::queryAccessibleInterface(m_window.get())->text(QAccessible::Name);
    };
    const QString readerOnly = QStringLiteral("Brindlow E-Reader");
    QCOMPARE(m_window->windowTitle(), readerOnly);
    QCOMPARE(windowName(), readerOnly);

    open(QStringLiteral("LETTERS FROM GALVADOR"));
    const QString bookAndReader = QStringLiteral("LETTERS FROM GALVADOR — Brindlow E-Reader");
    QCOMPARE(m_window->windowTitle(), bookAndReader);
    QCOMPARE(windowName(), bookAndReader);

    // The entry of a book the catalog does not know has an empty caption.
    menu("booksPopup")->actions().at(1)->trigger();
    // Compared without waiting for the gate: the caption has to be changed by the time the trigger
    // returns.
    QCOMPARE(m_window->windowTitle(), readerOnly);
    QCOMPARE(windowName(), readerOnly);
}

// The %1 in a message stands for the books directory, which is known only once the test runs. The
// rows stop the opening at different points, from the missing contents file to the size stated for
// the member.
void BookOpeningTest::failedSwitchKeepsShownBookWorking_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("contents file missing") << "remove galva.txt"
                                           << "Cannot open file %1galva.txt.";
    QTest::newRow("archive missing") << "remove galva.zip"
                                     << "Cannot open file %1galva.zip.";
    QTest::newRow("not a zip") << "not a zip"
                               << "Incomplete Zip File.";
    QTest::newRow("no members") << "no members"
                                << "Index 0 is out of range.";
    QTest::newRow("damaged directory") << "damaged directory"
                                       << "Not a valid zip file!";
    QTest::newRow("member too large") << "member too large"
                                      << "The book in %1galva.zip is too large to open.";
}

// The opening fails before the new text is shown: the book shown stays the open book, with its
// caption, pane width, chapters, place and bookmarks, and every command goes on working on it.
void BookOpeningTest::failedSwitchKeepsShownBookWorking() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QByteArray mothText;
    // Each line carries its own number, so "moth 0" at the top proves which text is shown, and 300
    // lines leave room to scroll to 150 and 170.
    for (int line = 0; line < 300; ++line)
        mothText += "moth " + QByteArray::number(line) + "\r\n";
    m_program->writeBook(QStringLiteral("lmoth.zip"), mothText, "MOTHS&5\r\nLANTERNS&100\r\n");
    m_program->writeFile(QStringLiteral("lmoth.bmk"), ";0\r\n120;Start\r\n");
    m_program->writeFile(QStringLiteral("files.txt"), "lmoth.zip\r\ngalva.zip\r\n");
    start();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    open(QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN"));
    // Caret and top line are moved away from the start, so a text that had been loaded again would
    // be noticed.
    textView()->setCaretPosition({160, 2});
    textView()->setTopLine(150);
    // The damage comes after start-up, when the galva.zip entry already exists and can still be
    // triggered.
    damageGalva(damage);

    open(QStringLiteral("LETTERS FROM GALVADOR"));
    QCOMPARE(m_boxes->texts(), QStringList{message.replace("%1", m_program->books())});
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN — Brindlow E-Reader"));
    QCOMPARE(m_window->session().archive(), QStringLiteral("lmoth.zip"));
    QCOMPARE(splitter()->position(), 166);
    auto* tree = m_window->findChild<QTreeView*>(QStringLiteral("chapterTree"));
    QCOMPARE(tree->model()->rowCount(), 2);
    QCOMPARE(tree->model()->index(1, 0).data().toString(), QStringLiteral("LANTERNS"));
    QCOMPARE(textView()->lineText(0), QStringLiteral("moth 0"));
    QCOMPARE(textView()->caretPosition(), (TextPosition{160, 2}));
    QCOMPARE(textView()->topLine(), 150);
    QCOMPARE(shownBookmarks(), QStringList{"Start"});

    // From here on the test uses the book that stayed open, since a failed switch could leave the
    // display right but the commands tied to the other book.
    tree->setCurrentIndex(tree->model()->index(1, 0));
    QCOMPARE(textView()->caretPosition().line, 100);
    textView()->setTopLine(150);
    // The answer is prepared before the trigger, because the input box has to be filled in while
    // the action is still running.
    DialogDriver driver;
    driver.answer<InputBox>([](InputBox* box) {
        QTest::keyClicks(box->findChild<QLineEdit*>(), QStringLiteral("Here"));
        press(box, QDialogButtonBox::Ok);
    });
    m_window->findChild<QAction*>(QStringLiteral("addBookmarkEntry"))->trigger();
    QCOMPARE(driver.answered(), 1);
    // Adding a bookmark writes the file at once, with the current position in its first line, so 0
    // has become 150.
    QCOMPARE(testFileBytes(m_program->books() + QStringLiteral("lmoth.bmk")),
             QByteArray(";150\r\n120;Start\r\n150;Here\r\n"));
    QCOMPARE(shownBookmarks(), (QStringList{"Start", "Here"}));

    // A new top line shows that closing writes the position again: only the first line changes, to
    // 170, and both bookmarks stay.
    textView()->setTopLine(170);
    QVERIFY(m_window->close());
    QCOMPARE(testFileBytes(m_program->books() + QStringLiteral("lmoth.bmk")),
             QByteArray(";170\r\n120;Start\r\n150;Here\r\n"));
    // The book that failed to open must not get a bookmark file, neither at the switch nor at the
    // close.
    QCOMPARE(testFileBytes(m_program->books() + QStringLiteral("galva.bmk")), std::nullopt);
    QCOMPARE(m_boxes->boxes().size(), 1);
}

// Unlike the failures above, this one comes after the caption has changed: the title names the new
// book while the old text stays in view.
void BookOpeningTest::unknownMethodKeepsTextButTakesCaption() {
    m_program->writeFile(QStringLiteral("files.txt"), "lmoth.zip\r\ngalva.zip\r\n");
    // Patched before start-up, which does not stop the archive from getting its entry.
    patchFirstMember(m_program->books() + QStringLiteral("galva.zip"), ZipField::Method, 50);
    start();
    open(QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN"));
    // Removed while its text is still shown, so that opening it again further down has to fail.
    QFile::remove(m_program->books() + QStringLiteral("lmoth.zip"));
    open(QStringLiteral("LETTERS FROM GALVADOR"));
    QCOMPARE(m_boxes->boxes().size(), 1);
    QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Zip Error"));
    QCOMPARE(textView()->lineText(0), QStringLiteral("THE LANTERN MOTHS"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("LETTERS FROM GALVADOR — Brindlow E-Reader"));
    QVERIFY(m_window->session().isBookOpened());

    // An archive deleted after start-up: its entry stays and reports the path; the text and the
    // caption shown before remain.
    open(QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN"));
    QCOMPARE(m_boxes->texts().last(),
             "Cannot open file " + m_program->books() + QStringLiteral("lmoth.zip."));
    // This failure comes before the caption is touched, so the title still names the book of the
    // previous attempt.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("LETTERS FROM GALVADOR — Brindlow E-Reader"));
    QCOMPARE(textView()->lineText(0), QStringLiteral("THE LANTERN MOTHS"));
}

// Leaving a book and closing the window both write its reading position; opening it again brings
// the remembered line back into view.
void BookOpeningTest::positionIsSavedOnLeavingAndOnClosing() {
    QByteArray longText;
    for (int line = 0; line < 300; ++line)
        longText += "line " + QByteArray::number(line) + "\r\n";
    m_program->writeBook(QStringLiteral("cindr.zip"), longText);
    m_program->writeFile(QStringLiteral("files.txt"), "cindr.zip\r\nlmoth.zip\r\n");
    start();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    open(QStringLiteral("CINDER YEARS"));
    textView()->setTopLine(120);
    open(QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN"));
    // The book had no bookmarks, so the file holds the position line alone.
    QCOMPARE(testFileBytes(m_program->books() + QStringLiteral("cindr.bmk")),
             QByteArray(";120\r\n"));

    open(QStringLiteral("CINDER YEARS"));
    // The remembered line only has to be visible, not at the top. With 40 visible lines, for
    // example, any top line from 81 to 120 passes these two checks.
    QVERIFY(textView()->topLine() <= 120);
    QVERIFY(textView()->topLine() + textView()->visibleLineCount() > 120);
    // A position other than 120 proves that closing writes the file again and does not just leave
    // the earlier one.
    textView()->setTopLine(200);
    QVERIFY(m_window->close());
    QCOMPARE(testFileBytes(m_program->books() + QStringLiteral("cindr.bmk")),
             QByteArray(";200\r\n"));
    QVERIFY(m_boxes->boxes().isEmpty());
}

void BookOpeningTest::shortcutsWorkWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    // The values are object names, by which the test finds the control to focus.
    QTest::newRow("text view") << "textView";
    QTest::newRow("chapter tree") << "chapterTree";
}

// Ctrl+F opens the find dialog and Ctrl+C copies the selection, whichever control has the focus.
void BookOpeningTest::shortcutsWorkWhereverTheFocusIs() {
    QFETCH(QString, focus);
    const QTemporaryDir userStore;
    // Set before the reader starts, so that whatever it reads or stores in the configuration
    // directory stays apart from the settings of the user running the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userStore.path()));
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\n");
    start();
    m_window->show();
    // Waits for an active window and not just an exposed one, as a widget gets keyboard focus only
    // in the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    open(QStringLiteral("LETTERS FROM GALVADOR"));
    // The end column is not included: columns 0 to 7 of "CHAPTER I" give the seven letters of
    // CHAPTER. In the chapter tree row the selection must also survive the loss of focus.
    textView()->setSelection({SelectionMode::Stream, {2, 0}, {2, 7}});
    auto* focused = m_window->findChild<QWidget*>(focus);
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CHAPTER"));

    QString dialogTitle;
    // Armed before the key press, because the modal dialog keeps keyClick from returning. The
    // timer fires in the dialog's own event loop, notes the title and closes it. If no dialog
    // opened, the title stays empty and the comparison fails.
    QTimer::singleShot(0, [&dialogTitle] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogTitle = dialog->windowTitle();
            dialog->close();
        }
    });
    QTest::keyClick(focused, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(dialogTitle, QStringLiteral("Find Text"));
}

// A close asked for while a search runs through a large book waits for the search to end; the
// position is then saved as on any close.
void BookOpeningTest::closeWaitsForTheSearch() {
    const QTemporaryDir userStore;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userStore.path()));
    QByteArray line;
    // The phrase has 44 characters, so the loop stops after 23 rounds at 1012. With its line end a
    // line takes 1014 bytes, and 32,768 of them make about 33 MB, enough to keep the search busy
    // for a while.
    while (line.size() < 1000)
        line += "the quick brown fox jumps over the lazy dog ";
    // The member is stored uncompressed. As the archive is written directly, its contents file has
    // to be written by hand as well.
    writeZip(m_program->books() + QStringLiteral("cindr.zip"),
             {{"book.txt", (line + "\r\n").repeated(32 * 1024), ZipMember::Method::Stored}});
    m_program->writeFile(QStringLiteral("cindr.txt"), "START&0\r\n");
    m_program->writeFile(QStringLiteral("files.txt"), "cindr.zip\r\n");
    start();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    open(QStringLiteral("CINDER YEARS"));
    textView()->setTopLine(50);

    const auto* gate = m_window->findChild<TaskGate*>();
    bool askedDuringSearch = false;
    bool closedDuringSearch = false;
    QTimer poll;
    // Asks for the close once, at the first tick that finds the gate busy. The opening has already
    // been waited for, so that busy time belongs to the search. Both a successful close() and a
    // hidden window count as closing too early.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (askedDuringSearch || !gate->isBusy())
            return;
        askedDuringSearch = true;
        closedDuringSearch = m_window->close() || !m_window->isVisible();
    });
    poll.start(1);
    // Has to exist before the action is triggered, since the dialog is answered while the trigger
    // is still running. The text has no digits, so the pattern matches nowhere and the search goes
    // through the whole book.
    const FindDialogAnswer answer([](FindDialog& dialog) {
        pressAccessKey(dialog, Qt::Key_X);
        typeAndConfirm(dialog, QStringLiteral("[a-z][0-9]"));
    });
    m_window->findChild<QAction*>(QStringLiteral("findEntry"))->trigger();
    QVERIFY(answer.answered());
    // The close that was put off must now happen by itself; nothing here asks for it a second
    // time.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 60'000);
    QVERIFY(askedDuringSearch);
    QVERIFY(!closedDuringSearch);
    QCOMPARE(testFileBytes(m_program->books() + QStringLiteral("cindr.bmk")),
             QByteArray(";50\r\n"));
    // The search was not cut short by the close request: it still reports its result, and that is
    // the only box.
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("Search string '[a-z][0-9]' not found")});
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(BookOpeningTest)
#include "tst_openingbooks.moc"
