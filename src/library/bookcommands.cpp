#include "bookcommands.h"

#include "bookmarks/bookmarkcommands.h"
#include "library/bookentries.h"
#include "library/openingprogress.h"
#include "session/bookloader.h"
#include "session/readingsession.h"
#include "support/textfile.h"
#include "ui/commanddispatch.h"
#include "ui/messages.h"

#include <QMenu>
#include <QTimer>

namespace {

// An opening that takes longer than this shows its progress window.
constexpr int kProgressDelayMs = 500;

} // namespace

BookCommands::BookCommands(ReadingSession& session, TaskGate& gate, BookmarkCommands& bookmarks,
                           QWidget* window)
    : QObject(window)
    , m_session(session)
    , m_gate(gate)
    , m_bookmarks(bookmarks)
    , m_window(window)
    , m_progressDelay(new QTimer(this)) {
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(kProgressDelayMs);
    connect(m_progressDelay, &QTimer::timeout, this, &BookCommands::showProgress);
}

BookCommands::~BookCommands() = default;

void BookCommands::buildBookEntries(const QList<QMenu*>& menus) {
    m_filesList = loadTextLines(m_session.paths().filesList());
    for (const QString& title : bookEntryCaptions(m_filesList, m_session.paths().booksDirectory)) {
        for (QMenu* menu : menus) {
            // Entries are told apart by their caption, which is read when one is chosen.
            QAction* entry = menu->addAction(title);
            connect(entry, &QAction::triggered, this, [this, entry] {
                dispatchCommand(m_gate, [this, entry] { openBook(entry->text()); });
            });
        }
    }
}

// The position of the book being left is saved first; its failure ends the opening before
// anything else happens. The worker gets copies of all it reads.
void BookCommands::openBook(const QString& title) {
    m_bookmarks.savePosition();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    m_openingTitle = title;
    m_gate.start<LoadedBook>(
        [paths = m_session.paths(), title, archive = m_session.archive(), cancelled] {
            LoadedBook book = loadBook(paths, title, archive, *cancelled);
            if (cancelled->load())
                throw LoadCancelled();
            return book;
        },
        [this, cancelled](TaskOutcome<LoadedBook> outcome) {
            finishOpening(std::move(outcome), cancelled->load());
        });
    if (m_gate.isBusy())
        m_progressDelay->start();
}

void BookCommands::cancelOpening() {
    if (m_cancelled)
        m_cancelled->store(true);
    closeProgress();
}

void BookCommands::finishOpening(TaskOutcome<LoadedBook> outcome, bool cancelled) {
    closeProgress();
    m_cancelled.reset();
    const bool shown = !cancelled && runHandler([&] { showLoadedBook(outcome.get()); });
    emit openingEnded(shown);
}

// A member in a compression method this reader does not know is reported before the new book is
// shown over the text that stays.
void BookCommands::showLoadedBook(const LoadedBook& book) {
    if (book.unknownMethod)
        showCaptionedMessage(QStringLiteral("Zip Error"),
                             QStringLiteral("Unknown Compression Method"));
    m_session.showBook(book);
}

void BookCommands::showProgress() {
    if (!m_cancelled || m_cancelled->load())
        return;
    m_progress = new OpeningProgress(m_openingTitle, m_window);
    m_progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_progress, &QDialog::rejected, this, &BookCommands::cancelOpening);
    m_progress->show();
}

void BookCommands::closeProgress() {
    m_progressDelay->stop();
    if (m_progress) {
        disconnect(m_progress, nullptr, this, nullptr);
        m_progress->close();
    }
}
