#pragma once

#include "session/loadedbook.h"
#include "support/readerpaths.h"

#include <QObject>

// The open book: its archive, title, chapters and text, its bookmark lines and the reading
// position they hold. Views follow its signals; the commands change it. It shows a loaded book
// step by step, in the order the reader always shows them, and frees what it lets go of on a
// worker thread, so that no step costs the window time in proportion to a book's size.
//
// The bookmark lines are written only into the file of the open book, and only once they have
// been read from it: when the file could not be read, saving the position writes nothing and
// adding a bookmark reports the file again.
class ReadingSession : public QObject {
    Q_OBJECT
public:
    explicit ReadingSession(ReaderPaths paths, QObject* parent = nullptr);
    ~ReadingSession() override;

    const ReaderPaths& paths() const { return m_paths; }
    // The archive of the book last chosen from the catalog; empty until then.
    const QString& archive() const { return m_archive; }
    // The caption of the entry last opened.
    const QString& title() const { return m_title; }
    // False until the first opening that ran through all its steps.
    bool isBookOpened() const { return m_bookOpened; }
    // The text shown; an empty one until a book has yielded text.
    const SharedText& text() const { return m_text; }
    const Chapters& chapters() const { return *m_chapters; }
    // Line 0 is the position line; the menus list lines 1 onwards.
    const QStringList& bookmarkLines() const { return m_bookmarkLines; }

    // The view goes to line 0 of the text still shown, then the pane width, the chapters, the
    // text and the title change, the position and the bookmarks are loaded, and the book is
    // marked opened. A bookmark file that cannot be read ends the steps with its message.
    void showBook(const LoadedBook& book);

    QString bookmarkFilePath() const;
    // Writes the bookmark lines with every position line set to the top line. Does nothing
    // before a book has been opened. Raises "Cannot create file %s" when the file cannot be
    // written, which then stays as it was.
    void savePosition(int topLine);
    // Raises "Cannot open file %s" when the open book's bookmark file could not be read.
    void requireReadBookmarks() const;
    // Adds a bookmark at the top line, writing the file whole (an empty list first gets a
    // position line). When the write fails nothing is added.
    void addBookmark(int topLine, const QString& text);
    // Removes bookmark line `line` (1 or more), writing nothing; a line that does not exist does
    // nothing.
    void removeBookmark(int line);

signals:
    void viewResetRequested();
    void paneWidthChanged(int position);
    void chaptersChanged();
    void textChanged();
    void titleChanged(const QString& title);
    // A remembered line to bring into view, in the order the bookmark file gives them.
    void positionRestored(int line);
    void bookmarkLinesReplaced();
    void bookmarkLinesAppended();
    void bookmarkLineRemoved(int line);

private:
    void setChapters(SharedChapters chapters);
    void setText(SharedText text);
    void loadPosition();
    void setBookmarkLines(QStringList lines);

    ReaderPaths m_paths;
    QString m_archive;
    QString m_title;
    bool m_bookOpened = false;
    SharedText m_text;
    SharedChapters m_chapters;
    QStringList m_bookmarkLines{QStringLiteral(";0")};
    bool m_bookmarksRead = true;
};
