#include "app/startup.h"
#include "find/finddialog.h"
#include "finddialogdriver.h"
#include "library/openingprogress.h"
#include "session/readingsession.h"
#include "session/taskgate.h"
#include "support/longbook.h"
#include "support/messageboxrecorder.h"
#include "support/programdirectory.h"
#include "support/shownmenu.h"
#include "textview/textview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

const QString kGalva = QStringLiteral("LETTERS FROM GALVADOR");
const QString kMoths = QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN");
const QString kCinder = QStringLiteral("CINDER YEARS");

// A line of prose of a thousand characters.
QByteArray proseLine() {
    QByteArray line;
    while (line.size() < 1000)
        line += "the quick brown fox jumps over the lazy dog ";
    return line + "\r\n";
}

// What the window shows of the open book.
struct ShownBook {
    QString caption;
    QString firstLine;
    TextPosition caret;
    int topLine = 0;
    std::optional<TextSelection> selection;
    QStringList chapters;
    QStringList bookmarks;

    bool operator==(const ShownBook&) const = default;
};

// Notes when a widget is hidden.
class HideWatch : public QObject {
public:
    HideWatch(QWidget* widget, std::function<void()> hidden)
        : m_hidden(std::move(hidden)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            m_hidden();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_hidden;
};

} // namespace

// Long work runs as a task: the window goes on painting, commands that come meanwhile by any path
// run after it in order, and a long opening can be cancelled.
class TasksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void bookChosenDuringSearchOpensAfterIt();
    void commandsDuringSearchRunAfterItInOrder();
    void keysDuringSearchAreDeliveredAfterIt();
    void shortOpeningShowsNoProgress();
    void cancelledOpeningLeavesBookAsItWas();
    void closingDuringOpeningCancelsAndCloses();

private:
    void start();
    QAction* action(const char* name) const;
    QAction* bookEntry(const QString& title) const;
    ShownBook shownBook() const;
    // Starts a search, slow by its pattern, whose one match is on the last line of CINDER YEARS.
    void startSlowSearch();
    void waitForTasks() const;

    QTemporaryDir m_userStore;
    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    TextView* m_view = nullptr;
    TaskGate* m_gate = nullptr;
};

void TasksTest::initTestCase() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_userStore.path()));
}

void TasksTest::init() {
    m_program = std::make_unique<ProgramDirectory>();
    QByteArray galva;
    for (int line = 0; line < 300; ++line)
        galva += "galva " + QByteArray::number(line) + "\r\n";
    m_program->writeBook(QStringLiteral("galva.zip"), galva, "LETTERS&5\r\nMORE&100\r\n");
    m_program->writeFile(QStringLiteral("galva.bmk"), ";0\r\n120;Start\r\n");
    m_program->writeBook(QStringLiteral("lmoth.zip"), "THE LANTERN MOTHS\r\n");
    writeZip(m_program->books() + QStringLiteral("cindr.zip"),
             {{"book.txt", proseLine().repeated(32 * 1024) + "the end x9 xx\r\n",
               ZipMember::Method::Stored}});
    m_program->writeFile(QStringLiteral("cindr.txt"), "START&0\r\n");
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\nlmoth.zip\r\ncindr.zip\r\n");
    m_boxes = std::make_unique<MessageBoxRecorder>();
}

void TasksTest::cleanup() {
    m_window.reset();
    m_boxes.reset();
    m_program.reset();
}

void TasksTest::start() {
    m_window = startReader(m_program->path());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"))->stop();
    m_view = m_window->findChild<TextView*>(QStringLiteral("textView"));
    m_gate = m_window->findChild<TaskGate*>();
}

QAction* TasksTest::action(const char* name) const {
    return m_window->findChild<QAction*>(QLatin1String(name));
}

QAction* TasksTest::bookEntry(const QString& title) const {
    for (QAction* entry : m_window->findChild<QMenu*>(QStringLiteral("booksMenu"))->actions())
        if (entry->text() == title)
            return entry;
    return nullptr;
}

ShownBook TasksTest::shownBook() const {
    QStringList chapters;
    const QAbstractItemModel* model =
        m_window->findChild<QTreeView*>(QStringLiteral("chapterTree"))->model();
    for (int row = 0; row < model->rowCount(); ++row)
        chapters.append(model->index(row, 0).data().toString());
    return {.caption = m_window->windowTitle(),
            .firstLine = m_view->lineText(0),
            .caret = m_view->caretPosition(),
            .topLine = m_view->topLine(),
            .selection = m_view->selection(),
            .chapters = chapters,
            .bookmarks = shownCaptions(m_window->findChild<QMenu*>("bookmarksMenu"), 3)};
}

void TasksTest::startSlowSearch() {
    // The dialog offers the choices of the last search: they are set, not toggled.
    const FindDialogAnswer answer([](FindDialog& dialog) {
        const QStringList chosen{"Regular e&xpressions", "&Whole words only", "&Entire scope"};
        for (QAbstractButton* choice : dialog.findChildren<QAbstractButton*>())
            if (chosen.contains(choice->text()))
                choice->setChecked(true);
        typeAndConfirm(dialog, QStringLiteral("{[a-z]+[0-9]+}+ {x}+"));
    });
    action("findEntry")->trigger();
    QVERIFY(answer.answered());
    QVERIFY2(m_gate->isBusy(), "the search ended before the test could go on");
}

void TasksTest::waitForTasks() const {
    QVERIFY(QTest::qWaitFor([this] { return !m_gate->isBusy(); }, 120'000));
}

// A book chosen (here by a queued call, as an assistive tool's press comes) while a search runs
// through the text opens after the search has shown its match in the text it searched.
void TasksTest::bookChosenDuringSearchOpensAfterIt() {
    start();
    bookEntry(kCinder)->trigger();
    waitForTasks();
    QStringList seen;
    connect(&m_window->session(), &ReadingSession::titleChanged, this,
            [&](const QString& title) { seen.append("caption " + title); });
    connect(m_view, &TextView::caretPositionChanged, this, [&] {
        if (const std::optional<FoundMark> mark = m_view->foundMark())
            seen.append(QStringLiteral("match %1 in %2")
                            .arg(m_view->lineText(mark->line))
                            .arg(m_view->lineCount()));
    });

    startSlowSearch();
    QMetaObject::invokeMethod(bookEntry(kMoths), &QAction::trigger, Qt::QueuedConnection);
    QTest::qWait(20);
    QVERIFY(seen.isEmpty());
    waitForTasks();
    QCOMPARE(seen, (QStringList{"match the end x9 xx in 32769", "caption " + kMoths}));
    QCOMPARE(m_view->lineText(0), QStringLiteral("THE LANTERN MOTHS"));
    QVERIFY(m_boxes->texts().isEmpty());
}

// A menu entry and a toolbar button pressed through queued calls and the books popup's timer all
// wait for the search, then run in the order they came; the hourglass shows meanwhile.
void TasksTest::commandsDuringSearchRunAfterItInOrder() {
    start();
    bookEntry(kCinder)->trigger();
    waitForTasks();
    QGuiApplication::clipboard()->clear();
    auto* toolbar = m_window->findChild<QWidget*>(QStringLiteral("toolbar"));
    auto* booksPopup = m_window->findChild<QMenu*>(QStringLiteral("booksPopup"));
    QStringList ran;
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [&] { ran.append("copy"); });
    const HideWatch toolbarHidden(toolbar, [&] { ran.append("toolbar hidden"); });
    connect(booksPopup, &QMenu::aboutToShow, this, [&] { ran.append("books popup"); });

    startSlowSearch();
    // Chosen after the search began, so that it searches the whole text; Copy takes it.
    m_view->setSelection({SelectionMode::Stream, {0, 4}, {0, 9}});
    const QCursor* cursor = QGuiApplication::overrideCursor();
    QVERIFY(cursor && cursor->shape() == Qt::WaitCursor);
    QMetaObject::invokeMethod(action("showToolbarAction"), &QAction::trigger, Qt::QueuedConnection);
    QMetaObject::invokeMethod(m_window->findChild<QToolButton*>(QStringLiteral("copyButton")),
                              &QToolButton::click, Qt::QueuedConnection);
    m_window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"))->start(0);
    QTest::qWait(20);
    QVERIFY(ran.isEmpty());
    waitForTasks();
    QTRY_COMPARE(ran, (QStringList{"toolbar hidden", "copy", "books popup"}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("quick"));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    booksPopup->close();
}

// Ctrl+Home pressed while the search runs moves the caret only after the search has put it on its
// match at the end of the book.
void TasksTest::keysDuringSearchAreDeliveredAfterIt() {
    start();
    bookEntry(kCinder)->trigger();
    waitForTasks();
    m_view->setFocus();
    QList<int> caretLines;
    connect(m_view, &TextView::caretPositionChanged, this,
            [&](TextPosition caret) { caretLines.append(caret.line); });
    startSlowSearch();
    QTest::keyClick(m_view, Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(caretLines.isEmpty());
    waitForTasks();
    QTRY_COMPARE(caretLines, (QList<int>{32768, 0}));
}

void TasksTest::shortOpeningShowsNoProgress() {
    start();
    int shown = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (m_window->findChild<OpeningProgress*>())
            ++shown;
    });
    watch.start(5);
    bookEntry(kGalva)->trigger();
    waitForTasks();
    QTest::qWait(700);
    QCOMPARE(shown, 0);
    QCOMPARE(m_window->session().title(), kGalva);
}

// Cancel (here Esc) drops the opening: the book shown stays exactly as it was and nothing more is
// written than the position saved on leaving it.
void TasksTest::cancelledOpeningLeavesBookAsItWas() {
    writeLongBook(m_program->books() + QStringLiteral("cindr.zip"), proseLine().repeated(1024),
                  1500);
    start();
    bookEntry(kGalva)->trigger();
    waitForTasks();
    m_view->setTopLine(40);
    m_view->setSelection({SelectionMode::Block, {50, 1}, {52, 4}});
    const ShownBook before = shownBook();

    bookEntry(kCinder)->trigger();
    QVERIFY(m_gate->isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<OpeningProgress*>(), 10'000);
    auto* progress = m_window->findChild<OpeningProgress*>();
    QTRY_VERIFY(progress->isVisible());
    QCOMPARE(progress->windowTitle(), QStringLiteral("Opening"));
    QCOMPARE(progress->findChild<QLabel*>()->text(), "Opening " + kCinder + " ...");
    QVERIFY(progress->isModal());
    const QByteArray saved = m_program->readFile(QStringLiteral("galva.bmk")).value_or("");
    QCOMPARE(saved, QByteArray(";40\r\n120;Start\r\n"));

    QTest::keyClick(progress, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->findChild<OpeningProgress*>());
    waitForTasks();
    QCOMPARE(shownBook(), before);
    QCOMPARE(m_window->session().archive(), QStringLiteral("galva.zip"));
    QCOMPARE(m_program->readFile(QStringLiteral("galva.bmk")), saved);
    QCOMPARE(m_program->readFile(QStringLiteral("cindr.bmk")), std::nullopt);
    QVERIFY(m_boxes->texts().isEmpty());
}

// Closing drops an opening under way, then closes as usual, saving the position of the book shown.
void TasksTest::closingDuringOpeningCancelsAndCloses() {
    writeLongBook(m_program->books() + QStringLiteral("cindr.zip"), proseLine().repeated(1024),
                  1500);
    start();
    bookEntry(kGalva)->trigger();
    waitForTasks();
    m_view->setTopLine(60);
    bookEntry(kCinder)->trigger();
    QVERIFY(m_gate->isBusy());
    QVERIFY(!m_window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 120'000);
    QCOMPARE(m_window->session().title(), kGalva);
    QCOMPARE(m_program->readFile(QStringLiteral("galva.bmk")), QByteArray(";60\r\n120;Start\r\n"));
    QCOMPARE(m_program->readFile(QStringLiteral("cindr.bmk")), std::nullopt);
    QVERIFY(m_boxes->texts().isEmpty());
}

QTEST_MAIN(TasksTest)
#include "tst_tasks.moc"
