// The longest the reader's event loop goes without turning while it opens a book: a timer firing
// every 10 ms records the largest gap between two of its runs, from the moment the book's entry
// is chosen until the book is shown. Usage: bench_openstall BOOK.zip
// Prints the longest stall and the whole opening's time, in seconds.
#include "app/startup.h"
#include "library/bookcommands.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// A program directory whose one book, CINDER YEARS, is the given archive.
bool layOutProgram(const QTemporaryDir& program, const QString& book) {
    const QString books = program.path() + QStringLiteral("/books/");
    QFile contents(books + QStringLiteral("cindr.txt"));
    QFile filesList(books + QStringLiteral("files.txt"));
    return QDir(program.path()).mkdir(QStringLiteral("books")) &&
           QFile::link(QFileInfo(book).absoluteFilePath(), books + QStringLiteral("cindr.zip")) &&
           contents.open(QIODevice::WriteOnly) && contents.write("START&0\r\n") > 0 &&
           filesList.open(QIODevice::WriteOnly) && filesList.write("cindr.zip\r\n") > 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_openstall BOOK.zip\n");
        return 2;
    }
    const QTemporaryDir program;
    if (!layOutProgram(program, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot lay out a program directory\n");
        return 1;
    }
    const std::unique_ptr<MainWindow> window = startReader(program.path());
    window->show();
    window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"))->stop();
    QAction* entry = window->findChild<QMenu*>(QStringLiteral("booksMenu"))->actions().value(0);
    if (!entry) {
        std::fprintf(stderr, "no book entry\n");
        return 1;
    }

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    QEventLoop opening;
    bool shown = false;
    QObject::connect(window->findChild<BookCommands*>(), &BookCommands::openingEnded,
                     [&](bool done) {
                         shown = done;
                         opening.quit();
                     });
    QTimer::singleShot(100, [&] {
        clock.start();
        tick.start();
        entry->trigger();
    });
    opening.exec();
    const qint64 openNs = clock.nsecsElapsed();
    // The tick after the opening counts the last stretch too.
    QTimer::singleShot(20, &opening, &QEventLoop::quit);
    opening.exec();
    if (!shown) {
        std::fprintf(stderr, "the book was not opened\n");
        return 1;
    }
    std::printf("stall_seconds %.4f\nopen_seconds %.4f\n", longestGap / 1e9, openNs / 1e9);
    return 0;
}
