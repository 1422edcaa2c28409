#include "chaptercommands.h"

#include "library/contentsline.h"
#include "support/bookfiles.h"
#include "support/integer.h"
#include "support/readerstate.h"
#include "support/textfile.h"
#include "textview/textview.h"
#include "ui/errorreport.h"

#include <QTreeWidget>

ChapterCommands::ChapterCommands(ReaderState& state, QTreeWidget* chapterTree, TextView* textView,
                                 QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_chapterTree(chapterTree)
    , m_textView(textView) {
    // The selection, not the current item: the tree makes a node current when it gains the
    // focus without selecting it, and that must not move the text.
    const auto jump = [this] { runHandler([this] { jumpToSelectedChapter(); }); };
    connect(m_chapterTree, &QTreeWidget::itemClicked, this, jump);
    connect(m_chapterTree, &QTreeWidget::itemSelectionChanged, this, jump);
}

void ChapterCommands::fillChapters() {
    m_chapterTree->clear();
    m_state.chapterLines.clear();
    showChapters(loadTextLines(
        bookFilePath(m_state.booksDirectory(), m_state.currentArchive, QLatin1String("txt"))));
}

void ChapterCommands::showChapters(const QStringList& lines) {
    m_chapterTree->clear();
    m_state.chapterLines = lines;
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(m_state.chapterLines.size());
    for (const QString& line : std::as_const(m_state.chapterLines))
        nodes.append(new QTreeWidgetItem(QStringList{chapterTitle(line)}));
    m_chapterTree->addTopLevelItems(nodes);
}

void ChapterCommands::jumpToChapter(int index) {
    if (index < 0 || index >= m_state.chapterLines.size())
        return;
    m_textView->jumpToLine(toInteger(chapterNumberText(m_state.chapterLines[index])));
}

void ChapterCommands::jumpToSelectedChapter() {
    const QList<QTreeWidgetItem*> selected = m_chapterTree->selectedItems();
    if (!selected.isEmpty())
        jumpToChapter(m_chapterTree->indexOfTopLevelItem(selected.first()));
}
