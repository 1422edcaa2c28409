#include "bookmarkentrylist.h"

#include "bookmarks/bookmarklines.h"
#include "session/readingsession.h"

#include <QMenu>
#include <algorithm>

namespace {

// The most characters of a bookmark's name an entry shows, as for a chapter title in the tree: a
// menu lays out every caption whole each time it shows, and a name of millions of characters
// would stop it answering. The line keeps the whole name.
constexpr qsizetype kLongestCaption = 1000;

} // namespace

// A line is removed only by choosing it in the delete list, which then must not change under
// the choice.
BookmarkEntryList::BookmarkEntryList(QMenu* menu, BookmarkMenu kind, const ReadingSession& session,
                                     Choose choose, QObject* parent)
    : QObject(parent)
    , m_menu(menu)
    , m_kind(kind)
    , m_session(session)
    , m_choose(std::move(choose)) {
    connect(m_menu, &QMenu::aboutToShow, this, &BookmarkEntryList::bringInStep);
    connect(&session, &ReadingSession::bookmarkLinesReplaced, this,
            &BookmarkEntryList::linesReplaced);
    connect(&session, &ReadingSession::bookmarkLinesAppended, this,
            &BookmarkEntryList::linesAppended);
    connect(&session, &ReadingSession::bookmarkLineRemoved, this, [this](int line) {
        if (m_kind == BookmarkMenu::DeleteList)
            linesReplacedByChoice();
        else
            lineRemoved(line);
    });
}

void BookmarkEntryList::linesReplaced() {
    m_inStep = false;
    if (m_menu->isVisible())
        bringInStep();
}

void BookmarkEntryList::linesReplacedByChoice() {
    m_inStep = false;
}

void BookmarkEntryList::linesAppended() {
    if (m_inStep)
        appendEntries(m_menu->actions().size() - firstBookmarkEntry(m_kind) + 1);
}

void BookmarkEntryList::lineRemoved(int line) {
    if (!m_inStep)
        return;
    const QList<QAction*> entries = m_menu->actions();
    const int position = entryOfBookmarkLine(m_kind, line);
    if (position < entries.size())
        delete entries[position];
}

// Reuses the entries there are: only captions that differ are set, surplus entries go from the
// end and missing ones are added there.
void BookmarkEntryList::bringInStep() {
    if (m_inStep)
        return;
    const QList<QAction*> entries = m_menu->actions().mid(firstBookmarkEntry(m_kind));
    const qsizetype wanted = std::max<qsizetype>(m_session.bookmarkLines().size() - 1, 0);
    const qsizetype kept = std::min(entries.size(), wanted);
    for (qsizetype i = 0; i < kept; ++i) {
        const QString text = entryText(i + 1);
        if (entries[i]->text() != text)
            entries[i]->setText(text);
    }
    for (qsizetype i = entries.size() - 1; i >= wanted; --i)
        delete entries[i];
    appendEntries(kept + 1);
    m_inStep = true;
}

void BookmarkEntryList::appendEntries(qsizetype fromLine) {
    QList<QAction*> added;
    added.reserve(std::max<qsizetype>(m_session.bookmarkLines().size() - fromLine, 0));
    for (qsizetype line = fromLine; line < m_session.bookmarkLines().size(); ++line) {
        auto* entry = new QAction(entryText(line), m_menu);
        connect(entry, &QAction::triggered, this, [this, entry] { chosen(entry); });
        added.append(entry);
    }
    m_menu->addActions(added);
}

QString BookmarkEntryList::entryText(qsizetype line) const {
    return literalMenuText(bookmarkCaption(m_session.bookmarkLines()[line]).left(kLongestCaption));
}

// An entry finds its line from its position when it is chosen, so entries removed before it move
// it up a line. Only a menu in step can tell; the user can choose only entries that are shown.
void BookmarkEntryList::chosen(const QAction* entry) const {
    if (m_inStep)
        m_choose(bookmarkLineOfEntry(m_kind, static_cast<int>(m_menu->actions().indexOf(entry))));
}
