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
#include "ui/panesplitter.h"

#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>

namespace {

void showZipError(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zip Error"),
                    QStringLiteral("Unknown Compression Method"), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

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
    m_state.filesList = loadTextLines(m_state.booksDirectory() + QStringLiteral("files.txt"));
    for (const QString& title : bookEntryCaptions(m_state.filesList, m_state.booksDirectory())) {
        for (QMenu* menu : menus) {
            // Entries are told apart by their caption, which is read when one is chosen.
            QAction* entry = menu->addAction(title);
            connect(entry, &QAction::triggered, this,
                    [this, entry] { runHandler([this, entry] { openBook(entry->text()); }); });
        }
    }
}

// The steps run in this order, each relying on those before it; a failing step ends the opening.
void BookCommands::openBook(const QString& title) {
    m_bookmarks->savePosition();
    m_bookmarks->resetView();
    if (const CatalogRow* row = findBookByTitle(title)) {
        m_splitter->setPosition(row->splitterPosition);
        m_state.currentArchive = row->archiveName;
    }
    m_chapters->fillChapters();
    loadBookText(title);
    m_bookmarks->loadPosition();
    m_bookmarks->rebuildBookmarkMenus();
    m_state.bookOpened = true;
}

// Once the archive's directory has been read, whatever extracting the text comes to, the window
// caption names the chosen entry.
void BookCommands::loadBookText(const QString& title) {
    const QString archivePath = m_state.booksDirectory() + m_state.currentArchive;
    FirstMember member = readFirstMember(archivePath);
    raiseArchiveError(member, archivePath);
    const auto showCaption = qScopeGuard([this, &title] { m_window->setWindowTitle(title); });
    raiseMemberError(member, archivePath);
    if (member.status == ArchiveStatus::UnknownMethod)
        showZipError(m_window);
    if (member.status == ArchiveStatus::Extracted)
        m_textView->load(std::move(member.text));
}
