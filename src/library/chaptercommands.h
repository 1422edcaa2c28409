#pragma once

#include <QObject>
#include <QStringList>

class QTreeWidget;
class TextView;
struct ReaderState;

// The chapters of the open book: the contents file fills the chapter tree, and choosing a chapter
// centres its first line in the text view. The tree's node i stands for line i of the chapter
// lines; the two are always replaced together.
class ChapterCommands : public QObject {
    Q_OBJECT
public:
    // Follows the tree by itself: every left click in the tree and every change of the selection
    // jump to the selected chapter, reporting a bad line number through the error report.
    ChapterCommands(const ReaderState& state, QTreeWidget* chapterTree, TextView* textView,
                    QObject* parent = nullptr);

    // Empties the tree and the chapter lines, then loads the contents file of the current archive
    // and adds one node per line. Selects no node. A missing or unreadable file raises
    // "Cannot open file %s" and leaves both empty.
    void fillChapters();
    // Shows these chapter lines, one node each, as filling does.
    void showChapters(const QStringList& lines);

    // Moves the caret to column 0 of the chapter's first line and centres it, keeping the focus
    // where it is. A number text that is not an integer raises its error and nothing moves; an
    // index without a chapter line does nothing.
    void jumpToChapter(int index);

    // One line of the contents file for each node of the tree.
    const QStringList& chapterLines() const { return m_chapterLines; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportedJumpToSelectedChapter();
    void jumpToSelectedChapter();

    const ReaderState& m_state;
    QStringList m_chapterLines;
    QTreeWidget* m_chapterTree;
    TextView* m_textView;
};
