#include "bookcommands.h"

#include "bookmarks/bookmarkcommands.h"
#include "library/bookentries.h"
#include "library/booktext.h"
#include "library/catalog.h"
#include "library/chaptercommands.h"
#include "support/readerstate.h"
#include "support/textfile.h"
#include "textview/textview.h"
#include "ui/errorreport.h"
#include "ui/messages.h"
#include "ui/panesplitter.h"
#include "ui/windowtitle.h"

#include <QMenu>
#include <QScopeGuard>

BookCommands::BookCommands(ReaderState& state, QWidget* window, PaneSplitter* splitter,
                           TextView* textView, ChapterCommands* chapters,
                           BookmarkCommands* bookmarks)
    : QObject(window)
    , m_state(state)
    , m_window(window)
    , m_splitter(splitter)
    , m_textView(textView)
    , m_chapters(chapters)
    , m_bookmarks(bookmarks) {}

void BookCommands::buildBookEntries(const QList<QMenu*>& menus) {
    m_filesList = loadTextLines(m_state.paths.filesList());
    for (const QString& title : bookEntryCaptions(m_filesList, m_state.paths.booksDirectory)) {
        for (QMenu* menu : menus) {
            // Entries are told apart by their caption, which is read when one is chosen.
            QAction* entry = menu->addAction(title);
            connect(entry, &QAction::triggered, this,
                    [this, entry] { runHandler([this, entry] { openBook(entry->text()); }); });
        }
    }
}

// The steps run in this order, each relying on those before it; a failing step ends the opening.
// Loading the position also lists the new book's bookmarks in the menus.
void BookCommands::openBook(const QString& title) {
    m_bookmarks->savePosition();
    FirstMember member = readBook(title);
    showBookText(std::move(member), title);
    m_bookmarks->loadPosition();
    m_state.bookOpened = true;
}

// Until the new text is shown, a failure puts back the book that is shown: its archive, caption,
// pane width, chapters and place in the text. Every command then goes on working on the book the
// user sees, and its position is saved when it is left.
FirstMember BookCommands::readBook(const QString& title) {
    auto putBack = qScopeGuard([this, shown = shownBook()] { restore(shown); });
    m_bookmarks->resetView();
    if (const CatalogRow* row = findBookByTitle(title)) {
        m_splitter->setPosition(row->splitterPosition);
        m_state.currentArchive = row->archiveName;
    }
    m_chapters->fillChapters();
    const QString archivePath = m_state.paths.booksDirectory + m_state.currentArchive;
    FirstMember member = readFirstMember(archivePath);
    raiseArchiveError(member, archivePath);
    raiseMemberError(member, archivePath);
    putBack.dismiss();
    return member;
}

// A member that yielded no text leaves the text shown as it is; the caption names the chosen
// entry all the same.
void BookCommands::showBookText(FirstMember member, const QString& title) {
    if (member.status == ArchiveStatus::UnknownMethod)
        showCaptionedMessage(QStringLiteral("Zip Error"),
                             QStringLiteral("Unknown Compression Method"));
    if (member.status == ArchiveStatus::Extracted)
        m_textView->load(std::move(member.text));
    showBookTitle(*m_window, title);
}

BookCommands::ShownBook BookCommands::shownBook() const {
    return {.archive = m_state.currentArchive,
            .caption = m_window->windowTitle(),
            .splitterPosition = m_splitter->position(),
            .chapterLines = m_chapters->chapterLines(),
            .caret = m_textView->caretPosition(),
            .topLine = m_textView->topLine()};
}

void BookCommands::restore(const ShownBook& shown) {
    m_state.currentArchive = shown.archive;
    m_window->setWindowTitle(shown.caption);
    m_splitter->setPosition(shown.splitterPosition);
    m_chapters->showChapters(shown.chapterLines);
    m_textView->setCaretPosition(shown.caret);
    m_textView->setTopLine(shown.topLine);
}
