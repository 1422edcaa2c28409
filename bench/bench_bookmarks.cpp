// Many bookmarks, through the reader's real window: opening a book with 100,000 of them, adding
// one and deleting one, before and after BOOKMARKS has been shown; showing BOOKMARKS with 10,000,
// and with 100,000, where filling the menu is Qt's own cost. The book's text is BENCH_SMALL_BOOK
// (from make-book.py); its bookmark file and the rest of a program directory are made for each
// run.
#include "app/startup.h"
#include "bookmarks/bookmarkcommands.h"
#include "session/taskgate.h"
#include "ui/inputbox.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const QString kTitle = QStringLiteral("LETTERS FROM GALVADOR");

QByteArray bookmarkFile(qint64 bookmarks) {
    QByteArray file(";0\r\n");
    for (qint64 i = 1; i <= bookmarks; ++i)
        file += QByteArray::number(i % 2000) + ";Bookmark number " + QByteArray::number(i) + "\r\n";
    return file;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A program directory whose one book has this many bookmarks.
class ProgramWithBookmarks {
public:
    explicit ProgramWithBookmarks(qint64 bookmarks) {
        const QString books = m_dir.path() + QStringLiteral("/books/");
        m_ready = m_dir.isValid() && QDir().mkpath(books) &&
                  QFile::copy(QString::fromLocal8Bit(std::getenv("BENCH_SMALL_BOOK")),
                              books + QStringLiteral("galva.zip")) &&
                  writeFile(books + QStringLiteral("galva.txt"), "START&0\r\n") &&
                  writeFile(books + QStringLiteral("galva.bmk"), bookmarkFile(bookmarks)) &&
                  writeFile(books + QStringLiteral("files.txt"), "galva.zip\r\n");
    }

    bool ready() const { return m_ready; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};

// The reader's window, shown, on the program directory.
std::unique_ptr<MainWindow> shownReader(const ProgramWithBookmarks& program) {
    std::unique_ptr<MainWindow> window = startReader(program.path());
    window->show();
    QApplication::processEvents();
    return window;
}

// Returns once the opening's task has shown the book.
void openBook(MainWindow& window) {
    for (QAction* entry : window.findChild<QMenu*>(QStringLiteral("booksMenu"))->actions())
        if (entry->text() == kTitle)
            entry->trigger();
    const auto* gate = window.findChild<TaskGate*>();
    while (gate->isBusy())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Answers the input box of Add bookmark as soon as it shows.
void addBookmark(MainWindow& window) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<InputBox*>(QApplication::activeModalWidget())) {
            box->findChild<QLineEdit*>()->setText(QStringLiteral("Added"));
            box->accept();
        }
    });
    answer.start(1);
    window.findChild<QAction*>(QStringLiteral("addBookmarkEntry"))->trigger();
    QApplication::processEvents();
}

QMenu* bookmarksMenu(const MainWindow& window) {
    return window.findChild<QMenu*>(QStringLiteral("bookmarksMenu"));
}

void showBookmarksMenu(const MainWindow& window) {
    bookmarksMenu(window)->popup(window.geometry().topLeft());
    QApplication::processEvents();
}

// The step on the open book of range(0) bookmarks; when range(1) is 1, BOOKMARKS has been shown,
// and so filled, before.
template <typename Step> void withOpenBook(benchmark::State& state, Step step) {
    const ProgramWithBookmarks program(state.range(0));
    if (!program.ready()) {
        state.SkipWithError("the program directory cannot be made (is BENCH_SMALL_BOOK set?)");
        return;
    }
    const std::unique_ptr<MainWindow> window = shownReader(program);
    openBook(*window);
    if (state.range(1) == 1) {
        showBookmarksMenu(*window);
        bookmarksMenu(*window)->hide();
    }
    for (auto _ : state)
        step(*window);
}

// Leaving the book (its position saved, all lines written) and opening it again.
void openBookWithBookmarks(benchmark::State& state) {
    withOpenBook(state, openBook);
}

void addBookmarkAmongMany(benchmark::State& state) {
    withOpenBook(state, addBookmark);
}

// The command behind an entry of the delete list; popping up the list itself is a menu as long
// as BOOKMARKS.
void deleteBookmarkAmongMany(benchmark::State& state) {
    withOpenBook(state, [](MainWindow& window) {
        window.findChild<BookmarkCommands*>()->deleteBookmark(1);
        QApplication::processEvents();
    });
}

// The first showing of BOOKMARKS after the book was opened, painted.
void firstShowOfBookmarksMenu(benchmark::State& state) {
    const ProgramWithBookmarks program(state.range(0));
    if (!program.ready()) {
        state.SkipWithError("the program directory cannot be made (is BENCH_SMALL_BOOK set?)");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MainWindow> window = shownReader(program);
        openBook(*window);
        state.ResumeTiming();
        showBookmarksMenu(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(openBookWithBookmarks)
    ->ArgNames({"bookmarks", "shown"})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(addBookmarkAmongMany)
    ->ArgNames({"bookmarks", "shown"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(deleteBookmarkAmongMany)
    ->ArgNames({"bookmarks", "shown"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(firstShowOfBookmarksMenu)
    ->ArgNames({"bookmarks"})
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
