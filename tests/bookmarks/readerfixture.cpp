/*
 * Builds a program directory with generated books, starts the reader on it and gathers the
 * window's controls for the tests. The books and the files list are written before the start, the
 * controls are looked up after it, and the view gets its height before the window is shown.
 * Opening a book runs the event loop until the result is signalled, so a test can go on as if the
 * call were synchronous.
 */
#include "readerfixture.h"

#include "app/startup.h"
#include "bookmarks/bookmarkcommands.h"
#include "library/bookcommands.h"
#include "library/catalog.h"
#include "session/taskgate.h"
#include "textview/textview.h"
#include "textview/textviewfixture.h"
#include "ui/errorreport.h"

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <optional>

ReaderFixture::ReaderFixture(const QStringList& archives, int lineCount, int wholeLines) {
    QByteArray filesList;
    for (const QString& archive : archives) {
        program.writeBook(archive, linesNumberedFromZero(lineCount), archive.toLatin1() + "&0\r\n");
        filesList += archive.toLatin1() + "\r\n";
    }
    program.writeFile(QStringLiteral("files.txt"), filesList);
    window = startReader(program.path());

    // T comes from the member passed in, so the member's declared type is also the type searched
    // for.
    const auto child = [this]<typename T>(T*& control, const char* name) {
        control = window->findChild<T*>(QLatin1String(name));
        QVERIFY2(control, name);
    };
    child(toolbar, "toolbar");
    child(deleteBookmarkButton, "deleteBookmarkButton");
    child(chapterTree, "chapterTree");
    child(textView, "textView");
    child(bookmarksMenu, "bookmarksMenu");
    child(textContextMenu, "textContextMenu");
    child(deleteBookmarkMenu, "deleteBookmarkMenu");
    bookmarks = window->findChild<BookmarkCommands*>();
    bookCommands = window->findChild<BookCommands*>();
    gate = window->findChild<TaskGate*>();

    textView->setFixedHeight(heightForWholeLines(*textView, wholeLines));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The books popup that follows the first activation would take the mouse and the keys.
    window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"))->stop();
    QCOMPARE(textView->visibleLineCount(), wholeLines);
}

// Members are destroyed in reverse order of declaration, so the window goes before the directory
// it works on.
ReaderFixture::~ReaderFixture() = default;

bool ReaderFixture::open(const QString& archive) {
    const QString title = findBookByArchiveName(archive)->title;
    std::optional<bool> shown;
    // Connected before the call, so that an opening which ends within openBook() is noted too.
    const QMetaObject::Connection ended = QObject::connect(
        bookCommands, &BookCommands::openingEnded, [&shown](bool done) { shown = done; });
    const bool started = runHandler([this, &title] { bookCommands->openBook(title); });
    const bool finished =
        started && QTest::qWaitFor([&shown] { return shown.has_value(); }, 60'000);
    // The lambda refers to a local variable and must not outlive it.
    QObject::disconnect(ended);
    return finished && *shown;
}

void ReaderFixture::chooseDeleteFromBookmarksMenu() {
    window->findChild<QAction*>(QStringLiteral("deleteBookmarkEntry"))->trigger();
}

void ReaderFixture::chooseDeleteFromTextMenu() {
    window->findChild<QAction*>(QStringLiteral("deleteBookmarkPopupEntry"))->trigger();
}
