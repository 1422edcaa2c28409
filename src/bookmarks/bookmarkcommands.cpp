#include "bookmarkcommands.h"

#include "bookmarks/bookmarkentrylist.h"
#include "bookmarks/bookmarklines.h"
#include "session/readingsession.h"
#include "support/integer.h"
#include "textview/textview.h"
#include "ui/commanddispatch.h"
#include "ui/inputbox.h"
#include "ui/messages.h"

namespace {

constexpr int kLongestBookmarkText = 255;

} // namespace

BookmarkCommands::BookmarkCommands(ReadingSession& session, TaskGate& gate,
                                   const BookmarkControls& controls, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_gate(gate)
    , m_controls(controls) {
    createEntryLists();
}

// Choosing an entry is a command like any other.
void BookmarkCommands::createEntryLists() {
    const auto goTo = [this](int line) {
        dispatchCommand(m_gate, [this, line] { goToBookmark(line); });
    };
    const auto remove = [this](int line) {
        dispatchCommand(m_gate, [this, line] { deleteBookmark(line); });
    };
    new BookmarkEntryList(m_controls.bookmarksMenu, BookmarkMenu::Bookmarks, m_session, goTo, this);
    new BookmarkEntryList(m_controls.textContextMenu, BookmarkMenu::TextContext, m_session, goTo,
                          this);
    new BookmarkEntryList(m_controls.deleteBookmarkMenu, BookmarkMenu::DeleteList, m_session,
                          remove, this);
}

void BookmarkCommands::savePosition() {
    m_session.savePosition(m_controls.textView->topLine());
}

void BookmarkCommands::addBookmark() {
    if (!m_session.isBookOpened())
        return;
    m_session.requireReadBookmarks();
    const std::optional<QString> entered = askBookmarkText();
    if (!entered)
        return;
    const QString text = storedBookmarkText(*entered);
    if (const std::optional<QString> problem = bookmarkTextProblem(text)) {
        showPlainMessage(*problem);
        return;
    }
    m_session.addBookmark(m_controls.textView->topLine(), text);
}

std::optional<QString> BookmarkCommands::askBookmarkText() const {
    return InputBox::ask(QStringLiteral("Bookmark"), QStringLiteral("Text:"), kLongestBookmarkText,
                         m_controls.window);
}

void BookmarkCommands::goToBookmark(int line) {
    const QStringList& lines = m_session.bookmarkLines();
    if (line < 1 || line >= lines.size())
        return;
    m_controls.textView->setCaretLine(toInteger(bookmarkNumberText(lines[line])));
}

void BookmarkCommands::deleteBookmark(int line) {
    m_session.removeBookmark(line);
}
