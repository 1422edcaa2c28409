#pragma once

#include "library/bookarchive.h"
#include "textmodel/textposition.h"

#include <QObject>
#include <QStringList>

class BookmarkCommands;
class ChapterCommands;
class PaneSplitter;
class QMenu;
class TextView;
struct ReaderState;

// The commands of the book library: the book entries built from the files list, and opening the
// book an entry names.
class BookCommands : public QObject {
    Q_OBJECT
public:
    // The window's caption names the open book; the splitter gives the contents pane its width.
    // Opening a book also takes the steps of the chapters and of the bookmarks, and it is what
    // sets the current archive and marks a book opened in the state.
    BookCommands(ReaderState& state, QWidget* window, PaneSplitter* splitter, TextView* textView,
                 ChapterCommands* chapters, BookmarkCommands* bookmarks);

    // One entry in each of the menus for every book of the files list present in the books
    // directory. A missing files list raises "Cannot open file %s".
    void buildBookEntries(const QList<QMenu*>& menus);

    // Opens the book whose entry has this caption. A failure before the new text is shown leaves
    // the book shown as it was; after that, steps done before a failure stay done.
    void openBook(const QString& title);

private:
    // What the window shows of the open book, put back when an opening fails early.
    struct ShownBook {
        QString archive;
        QString caption;
        int splitterPosition = 0;
        QStringList chapterLines;
        TextPosition caret;
        int topLine = 0;
    };

    FirstMember readBook(const QString& title);
    void showBookText(FirstMember member, const QString& title);
    ShownBook shownBook() const;
    void restore(const ShownBook& shown);

    ReaderState& m_state;
    // The lines of files.txt, read when the book entries are built.
    QStringList m_filesList;
    QWidget* m_window;
    PaneSplitter* m_splitter;
    TextView* m_textView;
    ChapterCommands* m_chapters;
    BookmarkCommands* m_bookmarks;
};
