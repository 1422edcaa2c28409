#include "readingsession.h"

#include "bookmarks/bookmarklines.h"
#include "support/bookfiles.h"
#include "support/integer.h"
#include "support/readererror.h"
#include "support/textfile.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QThreadPool>

namespace {

// Freeing a book of a gigabyte takes the time of touching it: a worker does it.
template <typename Held> void releaseOnWorker(std::shared_ptr<Held> held) {
    if (held.use_count() != 1)
        return;
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

} // namespace

ReadingSession::ReadingSession(ReaderPaths paths, QObject* parent)
    : QObject(parent)
    , m_paths(std::move(paths))
    , m_text(std::make_shared<LineStore>())
    , m_chapters(std::make_shared<Chapters>()) {}

ReadingSession::~ReadingSession() = default;

void ReadingSession::showBook(const LoadedBook& book) {
    emit viewResetRequested();
    m_archive = book.archive;
    if (book.splitterPosition)
        emit paneWidthChanged(*book.splitterPosition);
    setChapters(book.chapters);
    if (book.text)
        setText(book.text);
    m_title = book.title;
    emit titleChanged(m_title);
    loadPosition();
    m_bookOpened = true;
}

void ReadingSession::setChapters(SharedChapters chapters) {
    SharedChapters old = std::exchange(m_chapters, std::move(chapters));
    emit chaptersChanged();
    releaseOnWorker(std::move(old));
}

void ReadingSession::setText(SharedText text) {
    SharedText old = std::exchange(m_text, std::move(text));
    emit textChanged();
    releaseOnWorker(std::move(old));
}

QString ReadingSession::bookmarkFilePath() const {
    return bookFilePath(m_paths.bookmarkDirectory, m_archive, QLatin1String("bmk"));
}

// A book without a bookmark file keeps the position line of the book that was left (or ";0"
// before the first), and that line is then its own: a bookmark added now writes it unchanged.
// Also when reading fails, the menus list the lines that are left.
void ReadingSession::loadPosition() {
    const auto relist = qScopeGuard([this] { emit bookmarkLinesReplaced(); });
    m_bookmarksRead = false;
    m_bookmarkLines = carriedPositionLine(m_bookmarkLines);
    const QString path = bookmarkFilePath();
    const bool hasFile = QFileInfo::exists(path);
    if (hasFile)
        m_bookmarkLines = loadTextLines(path);
    m_bookmarksRead = true;
    if (!hasFile)
        return;
    for (const QString& number : positionNumberTexts(m_bookmarkLines))
        emit positionRestored(toInteger(number));
}

void ReadingSession::savePosition(int topLine) {
    if (!m_bookOpened || !m_bookmarksRead)
        return;
    const QStringList lines = withPosition(m_bookmarkLines, topLine);
    saveTextLines(bookmarkFilePath(), lines, m_paths.missingDirectory);
    setBookmarkLines(lines);
}

void ReadingSession::requireReadBookmarks() const {
    if (!m_bookmarksRead)
        throw ReaderError::cannotOpenFile(bookmarkFilePath());
}

void ReadingSession::addBookmark(int topLine, const QString& text) {
    requireReadBookmarks();
    QStringList lines = m_bookmarkLines;
    if (lines.isEmpty())
        lines.append(positionLine(topLine));
    lines.append(bookmarkLine(topLine, text));
    const auto keepLines = [this, &lines] {
        m_bookmarkLines = std::move(lines);
        emit bookmarkLinesAppended();
    };
    // The rename is the commit point: a file in place holds the new line even when its directory
    // could not be synced, so the lines and the menus keep it while the failure is reported.
    try {
        saveTextLines(bookmarkFilePath(), lines, m_paths.missingDirectory);
    } catch (const UnconfirmedSaveError&) {
        keepLines();
        throw;
    }
    keepLines();
}

void ReadingSession::removeBookmark(int line) {
    if (line < 1 || line >= m_bookmarkLines.size())
        return;
    m_bookmarkLines.removeAt(line);
    emit bookmarkLineRemoved(line);
}

void ReadingSession::setBookmarkLines(QStringList lines) {
    m_bookmarkLines = std::move(lines);
    emit bookmarkLinesReplaced();
}
