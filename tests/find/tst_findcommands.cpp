/*
 * Runs the find commands on a real text view, answers their dialog through a timer and compares
 * the found mark, the caret, the message boxes and the stored options. A command may return before
 * its search has finished, so run() waits until the task gate is free before a test looks at the
 * result. The answer to a dialog must exist before the command starts, since the dialog blocks the
 * caller. Session, view and commands are made anew for each test, while the temporary directory
 * with the settings file lasts for the whole run.
 */
#include "find/findcommands.h"
#include "find/finddialog.h"
#include "finddialogdriver.h"
#include "session/readingsession.h"
#include "session/taskgate.h"
#include "support/messageboxrecorder.h"
#include "textview/textviewfixture.h"
#include "ui/errorreport.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray kText = "The river ran past the stone mill.\r\n"
                         "A river, the river and the RIVER\r\n"
                         "  caf\xe9 by the river\r\n"
                         "\r\n"
                         "last river";

// Counts the paint events a widget gets while a search scans the text.
class PaintsDuringSearch : public QObject {
public:
    // The gate is kept by reference and must outlive this object. The widget is only watched, not
    // owned.
    PaintsDuringSearch(QWidget* widget, const TaskGate& gate)
        : m_gate(gate) {
        widget->installEventFilter(this);
    }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Paints outside the search, such as those when the dialog opens and closes, are left out.
        if (event->type() == QEvent::Paint && m_gate.isBusy())
            ++m_count;
        // The base class returns false, so the widget still gets its event and paints.
        return QObject::eventFilter(watched, event);
    }

private:
    const TaskGate& m_gate;
    int m_count = 0;
};

// Shows marks in failed comparisons.
QString described(const std::optional<FoundMark>& mark) {
    if (!mark)
        return QStringLiteral("none");
    return QStringLiteral("%1:%2-%3").arg(mark->line).arg(mark->startColumn).arg(mark->endColumn);
}

} // namespace

class FindCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findBeforeAnyBookDoesNothing();
    void searchAgainBeforeAnyBookReportsTheRememberedText_data();
    void searchAgainBeforeAnyBookReportsTheRememberedText();
    void cancelKeepsTheWordAtTheCaret();
    void dialogOffersTheWordAtTheCaret_data();
    void dialogOffersTheWordAtTheCaret();
    void firstSearchStartsAtTheStartOfTheScope();
    void searchAgainGoesOnAndNeverWraps();
    void matchPastTheRightEdgeIsShown();
    void backwardFromTheEnd();
    void fromCursor();
    void selectionStaysAndMatchIsNotSelected();
    void selectedTextWithoutSelection();
    void selectedTextFromCursorOutsideIt();
    void searchWithinSelection();
    void invalidPatternIsReportedAlone();
    void notFoundShowsTheTextAsTyped();
    void historyAfterSeveralSearches();
    void optionsLastBeyondTheRun();
    void optionsUnusedAreNotWritten();
    void copyCopiesTheViewsSelection();
    void windowPaintsDuringALongSearch();

private:
    // Runs one command as the main window does, errors going to the default error report, and
    // waits until the search it started has shown its result.
    void run(void (FindCommands::*command)());
    // The commands on the view, with a book open in the session or not.
    void createCommands(bool bookOpen);
    void findAndConfirm(const QString& text, const std::function<void(FindDialog&)>& choose = {});
    QString storePath() const;

    QTemporaryDir m_storeDirectory;
    TaskGate m_gate;
    std::unique_ptr<ReadingSession> m_session;
    std::unique_ptr<TextView> m_view;
    // Declared last and so destroyed first, before the view, the session and the gate it was made
    // with.
    std::unique_ptr<FindCommands> m_commands;
};

void FindCommandsTest::initTestCase() {
    QVERIFY(m_storeDirectory.isValid());
    // Sends the user's configuration to the temporary directory, so that a run neither reads nor
    // changes real settings. It must be set before the first commands are made.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_storeDirectory.path()));
}

void FindCommandsTest::init() {
    // The commands of the test before write their options when they are destroyed, so the file is
    // removed before new ones are made.
    QFile::remove(storePath());
    m_view = shownView(kText);
    QVERIFY(m_view);
    createCommands(true);
}

void FindCommandsTest::createCommands(bool bookOpen) {
    // The old commands were made with the old session, so they go before it is replaced. If they
    // were used, this also writes their options.
    m_commands.reset();
    m_session = std::make_unique<ReadingSession>(ReaderPaths::portable(m_storeDirectory.path()));
    if (bookOpen) {
        // An empty chapter list and the view's own text are enough for the session to count as
        // having a book open.
        LoadedBook book;
        book.chapters = std::make_shared<Chapters>();
        book.text = m_view->text();
        m_session->showBook(book);
    }
    m_commands = std::make_unique<FindCommands>(*m_session, m_gate, m_view.get(), m_view.get());
}

void FindCommandsTest::cleanup() {
    // Destroyed before the view they work on.
    m_commands.reset();
    m_view.reset();
}

QString FindCommandsTest::storePath() const {
    return m_storeDirectory.filePath(QStringLiteral("Brindlow/search.ini"));
}

void FindCommandsTest::run(void (FindCommands::*command)()) {
    runHandler([&] { (m_commands.get()->*command)(); });
    // The limit of one minute leaves room for the search through a large text at the end. A
    // timeout is recorded as a failure, but returns only from this helper, not from the test that
    // called it.
    QVERIFY(QTest::qWaitFor([this] { return !m_gate.isBusy(); }, 60'000));
}

void FindCommandsTest::findAndConfirm(const QString& text,
                                      const std::function<void(FindDialog&)>& choose) {
    // The choices are made first and the text is typed last, since typeAndConfirm() closes the
    // dialog with OK.
    const FindDialogAnswer answer([&](FindDialog& dialog) {
        if (choose)
            choose(dialog);
        typeAndConfirm(dialog, text);
    });
    run(&FindCommands::find);
    // Fails if the dialog never became active, which would otherwise look like a search without a
    // result.
    QVERIFY(answer.answered());
}

void FindCommandsTest::findBeforeAnyBookDoesNothing() {
    createCommands(false);
    // The caret is inside "river", a word that Find would otherwise take as the search text.
    m_view->setCaretPosition({1, 4});
    const FindDialogAnswer answer([](FindDialog& dialog) { cancel(dialog); });
    MessageBoxRecorder recorder;
    run(&FindCommands::find);
    // Gives the answer's 5 ms timer several chances to notice a dialog.
    QTest::qWait(50);
    QVERIFY(!answer.answered());
    QVERIFY(recorder.boxes().isEmpty());
    // Not even the search text changed: Search again still has nothing to look for.
    run(&FindCommands::searchAgain);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Search string '' not found")});
}

// The view is empty before a book is opened; Search again searches it all the same.
void FindCommandsTest::searchAgainBeforeAnyBookReportsTheRememberedText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("remembered text") << "lantern"
                                     << "Search string 'lantern' not found";
    // A null string means that nothing is written to the store, unlike an empty text that was
    // stored.
    QTest::newRow("nothing remembered") << QString() << "Search string '' not found";
}

void FindCommandsTest::searchAgainBeforeAnyBookReportsTheRememberedText() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    if (!stored.isNull()) {
        // The store closes at the end of this block, so the text is in the file before the new
        // commands are made. The unused commands from init() write nothing when they go and leave
        // it in place.
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("options/text"), stored);
    }
    createCommands(false);
    m_view->clear();
    MessageBoxRecorder recorder;
    run(&FindCommands::searchAgain);
    QCOMPARE(recorder.texts(), QStringList{shown});
    QCOMPARE(recorder.boxes().first().title, QStringLiteral("Information"));
    QCOMPARE(recorder.boxes().first().icon, QMessageBox::Information);
}

void FindCommandsTest::cancelKeepsTheWordAtTheCaret() {
    m_view->setCaretPosition({0, 6}); // inside "river"
    const FindDialogAnswer answer([](FindDialog& dialog) { cancel(dialog); });
    run(&FindCommands::find);
    QVERIFY(!m_view->foundMark());

    run(&FindCommands::searchAgain);
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("1:2-7"));
    QCOMPARE(m_view->caretPosition(), (TextPosition{1, 7}));
}

void FindCommandsTest::dialogOffersTheWordAtTheCaret_data() {
    QTest::addColumn<TextPosition>("caret");
    QTest::addColumn<QString>("offered");
    QTest::newRow("inside a word") << TextPosition{0, 6} << "river";
    // Column 9 is the blank right behind "river"; the word that ends there is still the one
    // offered.
    QTest::newRow("after a word") << TextPosition{0, 9} << "river";
    // From the start of the line the two blanks are skipped to reach the word.
    QTest::newRow("before a word, column 0, leading blanks") << TextPosition{2, 0} << "caf\u00e9";
    QTest::newRow("punctuation belongs to the word") << TextPosition{1, 3} << "river,";
    QTest::newRow("empty line") << TextPosition{3, 0} << "";
}

void FindCommandsTest::dialogOffersTheWordAtTheCaret() {
    QFETCH(TextPosition, caret);
    QFETCH(QString, offered);
    m_view->setCaretPosition(caret);
    // A value no row expects, so the empty line's row cannot pass when the dialog was never read.
    QString text = QStringLiteral("not read");
    const FindDialogAnswer answer([&](FindDialog& dialog) {
        text = dialog.findChild<QComboBox*>(QStringLiteral("textToFind"))->currentText();
        cancel(dialog);
    });
    run(&FindCommands::find);
    QCOMPARE(text, offered);
}

// The initial origin is the entire scope: the caret does not matter to the first search.
void FindCommandsTest::firstSearchStartsAtTheStartOfTheScope() {
    m_view->setCaretPosition({2, 5});
    findAndConfirm(QStringLiteral("river"));
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("0:4-9"));
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 9}));
    QVERIFY(!m_view->hasSelection());
    // No wait cursor may be left once the search has ended.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void FindCommandsTest::searchAgainGoesOnAndNeverWraps() {
    findAndConfirm(QStringLiteral("river"));
    // Each search starts at the caret, which stands behind the last match, so the matches come in
    // text order. The third differs in case and still counts.
    const QStringList expected = {"1:2-7", "1:13-18", "1:27-32", "2:14-19", "4:5-10"};
    for (const QString& mark : expected) {
        run(&FindCommands::searchAgain);
        QCOMPARE(described(m_view->foundMark()), mark);
    }
    MessageBoxRecorder recorder;
    run(&FindCommands::searchAgain);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Search string 'river' not found")});
    // After the last match the search ends with a message, and mark and caret stay where they
    // were.
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("4:5-10"));
    QCOMPARE(m_view->caretPosition(), (TextPosition{4, 10}));
}

// The view is about 45 columns wide; the text moves sideways to show each match.
void FindCommandsTest::matchPastTheRightEdgeIsShown() {
    // The first "harbour" starts at 17 + 125 = 142, the second at 142 + 14 + 80 = 236.
    m_view->load(bufferOf("Out past the mill" + QByteArray(125, ' ') + "harbour lights" +
                          QByteArray(80, ' ') + "harbour"));
    const auto shownWhole = [&](const FoundMark& mark) {
        const int left = pointAt(*m_view, mark.line, mark.startColumn).x() - 1;
        const int right = pointAt(*m_view, mark.line, mark.endColumn).x() - 1;
        const int offset = m_view->horizontalOffset();
        // The match must begin at least 20 pixels from the left edge and end within the viewport.
        return left - offset >= 20 && right - offset <= m_view->viewport()->width();
    };
    findAndConfirm(QStringLiteral("harbour"));
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("0:142-149"));
    QVERIFY(m_view->horizontalOffset() > 0);
    QVERIFY(shownWhole(*m_view->foundMark()));
    run(&FindCommands::searchAgain);
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("0:236-243"));
    QVERIFY(shownWhole(*m_view->foundMark()));
}

void FindCommandsTest::backwardFromTheEnd() {
    m_view->setCaretPosition({1, 0});
    findAndConfirm(QStringLiteral("river"), [](FindDialog& dialog) {
        pressAccessKey(dialog, Qt::Key_B);
        pressAccessKey(dialog, Qt::Key_C); // case-sensitive
    });
    // Searching backward through the entire scope begins at the end of the text, whatever the
    // caret. The caret then goes to the start of the match, so the next search goes on in front of
    // it.
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("4:5-10"));
    QCOMPARE(m_view->caretPosition(), (TextPosition{4, 5}));
    run(&FindCommands::searchAgain);
    run(&FindCommands::searchAgain);
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("1:13-18"));
    QCOMPARE(m_view->caretPosition(), (TextPosition{1, 13}));
}

void FindCommandsTest::fromCursor() {
    m_view->setCaretPosition({1, 10});
    findAndConfirm(QStringLiteral("RIVER"), [](FindDialog& dialog) {
        pressAccessKey(dialog, Qt::Key_F);
        pressAccessKey(dialog, Qt::Key_W); // whole words
    });
    // The match at 1:2 lies before the caret and is passed over. Case is ignored by default, so
    // the typed capitals find the small letters.
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("1:13-18"));
}

void FindCommandsTest::selectionStaysAndMatchIsNotSelected() {
    const TextSelection selection{SelectionMode::Stream, {0, 0}, {0, 3}};
    m_view->setSelection(selection);
    // Chooses the whole text as scope; with the caret in a selection, the selected text would be
    // searched, and "stone" is not in it.
    findAndConfirm(QStringLiteral("stone"),
                   [](FindDialog& dialog) { pressAccessKey(dialog, Qt::Key_G); });
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("0:23-28"));
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 28}));
    QVERIFY(m_view->selection().has_value());
    QCOMPARE(m_view->selection()->anchor, selection.anchor);
    QCOMPARE(m_view->selectedText(), QByteArray("The"));
}

// The error ends the command and the first search stays pending, so F3 does nothing until
// Find is confirmed again.
void FindCommandsTest::selectedTextWithoutSelection() {
    MessageBoxRecorder recorder;
    findAndConfirm(QStringLiteral("river"),
                   [](FindDialog& dialog) { pressAccessKey(dialog, Qt::Key_S); });
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("Tried to search marked block but it is invalid.")});
    QCOMPARE(recorder.boxes().first().title, QStringLiteral("Brindlow E-Reader"));
    QCOMPARE(recorder.boxes().first().icon, QMessageBox::Critical);
    QVERIFY(!m_view->foundMark());

    // Still one box afterwards: the failed search is neither repeated nor reported again.
    run(&FindCommands::searchAgain);
    QCOMPARE(recorder.boxes().size(), 1);
    QVERIFY(!m_view->foundMark());

    findAndConfirm(QStringLiteral("river"),
                   [](FindDialog& dialog) { pressAccessKey(dialog, Qt::Key_G); });
    QCOMPARE(recorder.boxes().size(), 1);
    // The match at the start of the text shows that the earlier failure has not moved the starting
    // point.
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("0:4-9"));
}

// A global search leaves the caret outside the selection, which stays.
void FindCommandsTest::selectedTextFromCursorOutsideIt() {
    m_view->setSelection({SelectionMode::Stream, {1, 0}, {1, 10}});
    findAndConfirm(QStringLiteral("stone"),
                   [](FindDialog& dialog) { pressAccessKey(dialog, Qt::Key_G); });
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("0:23-28"));
    QVERIFY(m_view->hasSelection());

    MessageBoxRecorder recorder;
    findAndConfirm(QStringLiteral("river"), [](FindDialog& dialog) {
        pressAccessKey(dialog, Qt::Key_S);
        pressAccessKey(dialog, Qt::Key_F);
    });
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral(
                 "Tried to search marked block from cursor but cursor is outside block.")});
    // The mark of the global search is still there, since the failed one found nothing to replace
    // it.
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("0:23-28"));
}

void FindCommandsTest::searchWithinSelection() {
    // Columns 10 to 32 leave out the match at 1:2. The last one ends exactly at the end of the
    // selection and still counts.
    m_view->setSelection({SelectionMode::Stream, {1, 10}, {1, 32}});
    findAndConfirm(QStringLiteral("river")); // the caret is in the selection: scope selected text
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("1:13-18"));
    run(&FindCommands::searchAgain);
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("1:27-32"));
    MessageBoxRecorder recorder;
    run(&FindCommands::searchAgain);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Search string 'river' not found")});
}

void FindCommandsTest::invalidPatternIsReportedAlone() {
    MessageBoxRecorder recorder;
    findAndConfirm(QStringLiteral("{ab"),
                   [](FindDialog& dialog) { pressAccessKey(dialog, Qt::Key_X); });
    // A single box: the search is not started, so no "not found" follows the report of the bad
    // pattern.
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("{ab is invalid mask at (4)")});
    QCOMPARE(recorder.boxes().first().title, QStringLiteral("Information"));
    QCOMPARE(recorder.boxes().first().icon, QMessageBox::Information);
}

void FindCommandsTest::notFoundShowsTheTextAsTyped() {
    MessageBoxRecorder recorder;
    findAndConfirm(QStringLiteral("&<b>"));
    // A message box can take such a text for markup, so the characters are compared exactly as
    // typed.
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Search string '&<b>' not found")});
    QCOMPARE(recorder.boxes().first().title, QStringLiteral("Information"));
    QCOMPARE(recorder.boxes().first().icon, QMessageBox::Information);
}

void FindCommandsTest::historyAfterSeveralSearches() {
    MessageBoxRecorder recorder; // the empty text is not found
    for (const char* text : {"river", "stone", "", "mill", "RIVER"})
        findAndConfirm(QString::fromLatin1(text));
    // Newest first. "RIVER" has taken the place of "river", which differs only in case, and the
    // empty text is not kept.
    const QStringList expected = {"RIVER", "mill", "stone"};
    // Read while the commands still exist, so the history is stored with the searches and not only
    // at the end.
    QCOMPARE(QSettings(storePath(), QSettings::IniFormat).value("history/size").toInt(), 3);

    QStringList offered;
    const FindDialogAnswer answer([&](FindDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("textToFind"));
        for (int i = 0; i < box->count(); ++i)
            offered.append(box->itemText(i));
        cancel(dialog);
    });
    run(&FindCommands::find);
    QCOMPARE(offered, expected);
}

void FindCommandsTest::optionsLastBeyondTheRun() {
    findAndConfirm(QStringLiteral("RIVER"), [](FindDialog& dialog) {
        pressAccessKey(dialog, Qt::Key_C);
        pressAccessKey(dialog, Qt::Key_F);
    });
    // Only the capital form matches with case in force, so this result tells the option apart from
    // a plain search, which would give 0:4-9.
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("1:27-32"));

    // Written when the application quits, and again when the commands go.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    QCOMPARE(QSettings(storePath(), QSettings::IniFormat).value("options/text").toString(),
             QStringLiteral("RIVER"));
    // Without the file of the first write, whatever is read next can only come from the second.
    QFile::remove(storePath());
    m_commands.reset();
    QCOMPARE(QSettings(storePath(), QSettings::IniFormat).value("options/caseSensitive").toBool(),
             true);

    // The next run: Search again repeats the last search from the caret.
    createCommands(true);
    // From the start of the text a search without the remembered case option would stop at 0:4-9.
    m_view->setCaretPosition({0, 0});
    run(&FindCommands::searchAgain);
    QCOMPARE(described(m_view->foundMark()), QStringLiteral("1:27-32"));

    bool caseSensitive = false;
    bool fromCursor = false;
    const FindDialogAnswer answer([&](FindDialog& dialog) {
        caseSensitive = dialog.findChild<QAbstractButton*>("caseSensitive")->isChecked();
        fromCursor = dialog.findChild<QAbstractButton*>("fromCursor")->isChecked();
        cancel(dialog);
    });
    run(&FindCommands::find);
    QVERIFY(caseSensitive);
    QVERIFY(fromCursor);
}

void FindCommandsTest::optionsUnusedAreNotWritten() {
    {
        // In a block of its own, so that the text is written to the file before the commands go.
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("options/text"), QStringLiteral("lantern"));
    }
    // Copying does not count as using the search options, so the commands leave the store alone
    // and no further keys appear in it.
    m_commands->copySelection();
    m_commands.reset();
    QCOMPARE(QSettings(storePath(), QSettings::IniFormat).allKeys(),
             QStringList{QStringLiteral("options/text")});
}

void FindCommandsTest::copyCopiesTheViewsSelection() {
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    m_view->setSelection({SelectionMode::Block, {0, 4}, {2, 9}});
    run(&FindCommands::copySelection);
    // A block selection takes columns 4 to 8 of each line, giving "river", "ver, " and the piece
    // around the accented letter. The lines are joined by CR LF, with none after the last.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("river\r\nver, \r\nf\u00e9 by"));
}

// A search through a large text leaves the window alive: its timers fire and the text view
// repaints while the search scans, and the result comes when it ends.
void FindCommandsTest::windowPaintsDuringALongSearch() {
    QByteArray line;
    while (line.size() < 1000)
        line += "the quick brown fox jumps over the lazy dog ";
    // The phrase has 44 characters, so the loop ends at 23 x 44 = 1012. With CR LF that makes 1014
    // x 32768 bytes, about 33 MB, enough for the search to be seen while it runs.
    m_view = shownView((line + "\r\n").repeated(32 * 1024));
    createCommands(true);
    const PaintsDuringSearch paints(m_view->viewport(), m_gate);
    int ticks = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!m_gate.isBusy())
            return;
        ++ticks;
        // Only asks for a repaint. It is counted when the paint event arrives with the gate still
        // busy, so the event loop has to run during the search.
        m_view->viewport()->update();
    });
    poll.start(1);

    MessageBoxRecorder recorder;
    // The text has no digits, so this regular expression matches nowhere and the whole text is
    // scanned.
    findAndConfirm(QStringLiteral("[a-z][0-9]"),
                   [](FindDialog& dialog) { pressAccessKey(dialog, Qt::Key_X); });
    QVERIFY(ticks > 0);
    QVERIFY(paints.count() > 0);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Search string '[a-z][0-9]' not found")});
    QVERIFY(!m_gate.isBusy());
}

QTEST_MAIN(FindCommandsTest)
#include "tst_findcommands.moc"
