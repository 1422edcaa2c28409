#include "chaptercommands.h"

#include "library/contentsline.h"
#include "session/readingsession.h"
#include "support/integer.h"
#include "textview/textview.h"
#include "ui/commanddispatch.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTreeView>

ChapterCommands::ChapterCommands(const ReadingSession& session, TaskGate& gate,
                                 QTreeView* chapterTree, TextView* textView, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_gate(gate)
    , m_chapterTree(chapterTree)
    , m_textView(textView) {
    // The selection, not the current row: the tree makes a row current when it gains the focus
    // without selecting it, and that must not move the text.
    connect(m_chapterTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChapterCommands::dispatchJumpToSelectedChapter);
    // Every left click, on a node or on the empty area below them, centres the selected chapter
    // again; the tree reports clicks on nodes only.
    m_chapterTree->viewport()->installEventFilter(this);
}

bool ChapterCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        dispatchJumpToSelectedChapter();
    return QObject::eventFilter(watched, event);
}

void ChapterCommands::jumpToChapter(int index) {
    const QStringList& lines = m_session.chapters().lines;
    if (index < 0 || index >= lines.size())
        return;
    m_textView->jumpToLine(toInteger(chapterNumberText(lines[index])));
}

void ChapterCommands::dispatchJumpToSelectedChapter() {
    dispatchCommand(m_gate, [this] { jumpToSelectedChapter(); });
}

void ChapterCommands::jumpToSelectedChapter() {
    const QModelIndexList selected = m_chapterTree->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        jumpToChapter(selected.first().row());
}
