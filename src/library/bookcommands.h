#pragma once

#include "session/loadedbook.h"
#include "session/taskgate.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <memory>

class BookmarkCommands;
class OpeningProgress;
class QMenu;
class QTimer;
class QWidget;
class ReadingSession;

// The commands of the book library: the book entries built from the files list, and opening the
// book an entry names.
class BookCommands : public QObject {
    Q_OBJECT
public:
    // `window` parents the progress window of a long opening.
    BookCommands(ReadingSession& session, TaskGate& gate, BookmarkCommands& bookmarks,
                 QWidget* window);
    ~BookCommands() override;

    // One entry in each of the menus for every book of the files list present in the books
    // directory. A missing files list raises "Cannot open file %s".
    void buildBookEntries(const QList<QMenu*>& menus);

    // Opens the book whose entry has this caption: saves the position of the book being left,
    // loads the new one as a task, then shows it. A failure before the new book is shown leaves
    // everything as it was; while showing it, steps done before a failure stay done. An opening
    // that takes long shows a progress window whose Cancel drops it.
    void openBook(const QString& title);
    // Drops the opening under way, if any: the book shown stays exactly as it is.
    void cancelOpening();

signals:
    // An opening's task has ended: the book was shown through all its steps, or not.
    void openingEnded(bool shown);

private:
    void finishOpening(TaskOutcome<LoadedBook> outcome, bool cancelled);
    void showLoadedBook(const LoadedBook& book);
    void showProgress();
    void closeProgress();

    ReadingSession& m_session;
    TaskGate& m_gate;
    BookmarkCommands& m_bookmarks;
    QWidget* m_window;
    // The lines of files.txt, read when the book entries are built.
    QStringList m_filesList;
    // Set by Cancel; the opening's worker looks at it between its steps.
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    // The caption of the entry being opened, for the progress window.
    QString m_openingTitle;
    QTimer* m_progressDelay;
    QPointer<OpeningProgress> m_progress;
};
