#include "bookmarkcommands.h"

#include "bookmarks/bookmarkentrylist.h"
#include "bookmarks/bookmarklines.h"
#include "support/bookfiles.h"
#include "support/integer.h"
#include "support/readerstate.h"
#include "support/textfile.h"
#include "textview/textview.h"
#include "ui/inputbox.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr int kLongestBookmarkText = 255;

} // namespace

BookmarkCommands::BookmarkCommands(const ReaderState& state, const BookmarkControls& controls,
                                   QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_controls(controls) {
    createEntryLists();
}

// The lines are the open book's only once an opening has loaded them for the current archive.
bool BookmarkCommands::holdsOpenBook() const {
    return m_state.bookOpened && m_linesArchive == m_state.currentArchive;
}

QString BookmarkCommands::bookmarkFilePath() const {
    return bookFilePath(m_state.paths.bookmarkDirectory, m_state.currentArchive,
                        QLatin1String("bmk"));
}

void BookmarkCommands::savePosition() {
    if (!holdsOpenBook())
        return;
    const QStringList lines = withPosition(m_bookmarkLines, m_controls.textView->topLine());
    saveTextLines(bookmarkFilePath(), lines, m_state.paths.missingDirectory);
    m_bookmarkLines = lines;
    rebuildBookmarkMenus();
}

void BookmarkCommands::resetView() {
    m_controls.textView->setCaretLine(0);
}

// A book without a bookmark file keeps the position line of the book that was left (or ";0"
// before the first), and that line is then its own: a bookmark added now writes it unchanged.
void BookmarkCommands::loadPosition() {
    const auto relist = qScopeGuard([this] { rebuildBookmarkMenus(); });
    // Cut down to the position line, the lines are no book's until this one's are in.
    m_linesArchive.clear();
    m_bookmarkLines = carriedPositionLine(m_bookmarkLines);
    const QString path = bookmarkFilePath();
    const bool hasFile = QFileInfo::exists(path);
    if (hasFile)
        m_bookmarkLines = loadTextLines(path);
    m_linesArchive = m_state.currentArchive;
    if (!hasFile)
        return;
    for (const QString& number : positionNumberTexts(m_bookmarkLines))
        m_controls.textView->setCaretLine(toInteger(number));
}

void BookmarkCommands::addBookmark() {
    if (!holdsOpenBook())
        return;
    const std::optional<QString> entered = askBookmarkText();
    if (!entered)
        return;
    const QString text = storedBookmarkText(*entered);
    if (const std::optional<QString> problem = bookmarkTextProblem(text)) {
        showPlainMessage(*problem);
        return;
    }
    const int topLine = m_controls.textView->topLine();
    QStringList lines = m_bookmarkLines;
    if (lines.isEmpty())
        lines.append(positionLine(topLine));
    lines.append(bookmarkLine(topLine, text));
    const auto keepLines = [this, &lines] {
        m_bookmarkLines = std::move(lines);
        for (BookmarkEntryList* list : entryLists())
            list->linesAppended();
    };
    // The rename is the commit point: a file in place holds the new line even when its directory
    // could not be synced, so the lines and the menus keep it while the failure is reported.
    try {
        saveTextLines(bookmarkFilePath(), lines, m_state.paths.missingDirectory);
    } catch (const UnconfirmedSaveError&) {
        keepLines();
        throw;
    }
    keepLines();
}

std::optional<QString> BookmarkCommands::askBookmarkText() const {
    return InputBox::ask(QStringLiteral("Bookmark"), QStringLiteral("Text:"), kLongestBookmarkText,
                         m_controls.window);
}

void BookmarkCommands::goToBookmark(int line) {
    if (line < 1 || line >= m_bookmarkLines.size())
        return;
    m_controls.textView->setCaretLine(toInteger(bookmarkNumberText(m_bookmarkLines[line])));
}

void BookmarkCommands::deleteBookmark(int line) {
    if (line < 1 || line >= m_bookmarkLines.size())
        return;
    m_bookmarkLines.removeAt(line);
    m_bookmarksEntries->lineRemoved(line);
    m_textContextEntries->lineRemoved(line);
    m_deleteListEntries->linesReplacedByChoice();
}
