#pragma once

#include <QObject>

class QTreeView;
class ReadingSession;
class TaskGate;
class TextView;

// Choosing a chapter in the chapter tree centres its first line in the text view. The tree shows
// the reading session's chapters through a chapter model: its row i stands for chapter line i.
class ChapterCommands : public QObject {
    Q_OBJECT
public:
    // Follows the tree by itself: every left click in the tree and every change of the selection
    // jump to the selected chapter, as commands through the gate.
    ChapterCommands(const ReadingSession& session, TaskGate& gate, QTreeView* chapterTree,
                    TextView* textView, QObject* parent = nullptr);

    // Moves the caret to column 0 of the chapter's first line and centres it, keeping the focus
    // where it is. A number text that is not an integer raises its error and nothing moves; an
    // index without a chapter line does nothing.
    void jumpToChapter(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dispatchJumpToSelectedChapter();
    void jumpToSelectedChapter();

    const ReadingSession& m_session;
    TaskGate& m_gate;
    QTreeView* m_chapterTree;
    TextView* m_textView;
};
