#include "chaptercommands.h"

#include "library/contentsline.h"
#include "support/bookfiles.h"
#include "support/integer.h"
#include "support/readerstate.h"
#include "support/textfile.h"
#include "textview/textview.h"
#include "ui/errorreport.h"

#include <QMouseEvent>
#include <QTreeWidget>

ChapterCommands::ChapterCommands(const ReaderState& state, QTreeWidget* chapterTree,
                                 TextView* textView, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_chapterTree(chapterTree)
    , m_textView(textView) {
    // The selection, not the current item: the tree makes a node current when it gains the
    // focus without selecting it, and that must not move the text.
    connect(m_chapterTree, &QTreeWidget::itemSelectionChanged, this,
            &ChapterCommands::reportedJumpToSelectedChapter);
    // Every left click, on a node or on the empty area below them, centres the selected chapter
    // again; the tree reports clicks on nodes only.
    m_chapterTree->viewport()->installEventFilter(this);
}

bool ChapterCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        reportedJumpToSelectedChapter();
    return QObject::eventFilter(watched, event);
}

void ChapterCommands::fillChapters() {
    m_chapterTree->clear();
    m_chapterLines.clear();
    showChapters(loadTextLines(
        bookFilePath(m_state.paths.booksDirectory, m_state.currentArchive, QLatin1String("txt"))));
}

void ChapterCommands::showChapters(const QStringList& lines) {
    m_chapterTree->clear();
    m_chapterLines = lines;
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(m_chapterLines.size());
    for (const QString& line : std::as_const(m_chapterLines))
        nodes.append(new QTreeWidgetItem(QStringList{chapterTitle(line)}));
    m_chapterTree->addTopLevelItems(nodes);
}

void ChapterCommands::jumpToChapter(int index) {
    if (index < 0 || index >= m_chapterLines.size())
        return;
    m_textView->jumpToLine(toInteger(chapterNumberText(m_chapterLines[index])));
}

void ChapterCommands::reportedJumpToSelectedChapter() {
    runHandler([this] { jumpToSelectedChapter(); });
}

void ChapterCommands::jumpToSelectedChapter() {
    const QList<QTreeWidgetItem*> selected = m_chapterTree->selectedItems();
    if (!selected.isEmpty())
        jumpToChapter(m_chapterTree->indexOfTopLevelItem(selected.first()));
}
