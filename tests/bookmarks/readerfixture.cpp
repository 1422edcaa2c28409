#include "readerfixture.h"

#include "library/bookarchive.h"
#include "library/booktext.h"
#include "textview/textview.h"
#include "textview/textviewfixture.h"
#include "ui/errorreport.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kToolbarHeight = 30;
constexpr int kDeleteButtonLeft = 70;

QMenu* menuWith(QWidget* parent, const QString& name, const QStringList& fixedEntries) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    for (const QString& caption : fixedEntries) {
        if (caption == QLatin1String("-"))
            menu->addSeparator();
        else
            menu->addAction(caption);
    }
    return menu;
}

} // namespace

ReaderFixture::ReaderFixture(int wholeLines)
    : toolbar(new QFrame(&window))
    , deleteBookmarkButton(new QToolButton(toolbar))
    , chapterTree(new QTreeWidget(&window))
    , textView(new TextView(&window))
    , bookmarksMenu(menuWith(&window, QStringLiteral("bookmarksMenu"),
                             {"&Add  bookmark", "&Delete  bookmark", "-"}))
    , textContextMenu(menuWith(&window, QStringLiteral("textContextMenu"),
                               {"&Copy", "-", "&Add  bookmark", "&Delete  bookmark", "-"}))
    , deleteBookmarkMenu(menuWith(&window, QStringLiteral("deleteBookmarkMenu"), {}))
    , chapters(state, chapterTree, textView)
    , bookmarks(state, {.textView = textView,
                        .bookmarksMenu = bookmarksMenu,
                        .textContextMenu = textContextMenu,
                        .deleteBookmarkMenu = deleteBookmarkMenu,
                        .window = &window,
                        .toolbar = toolbar,
                        .deleteBookmarkButton = deleteBookmarkButton}) {
    state.programDirectory = program.path() + QLatin1Char('/');
    toolbar->setFixedHeight(kToolbarHeight);
    deleteBookmarkButton->setGeometry(kDeleteButtonLeft, 2, 26, 26);
    textView->setFixedHeight(heightForWholeLines(*textView, wholeLines));
    textView->setContextMenu(textContextMenu);

    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(toolbar);
    auto* panes = new QHBoxLayout;
    panes->addWidget(chapterTree);
    panes->addWidget(textView, 1);
    column->addLayout(panes);
    window.move(40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

ReaderFixture::~ReaderFixture() = default;

void ReaderFixture::writeBook(const QString& archive, int lineCount) const {
    program.writeBook(archive, linesNumberedFromZero(lineCount), archive.toLatin1() + "&0\r\n");
}

bool ReaderFixture::open(const QString& archive) {
    return runHandler([this, &archive] {
        bookmarks.savePosition();
        bookmarks.resetView();
        state.currentArchive = archive;
        chapters.fillChapters();
        const QString path = books() + archive;
        FirstMember member = readFirstMember(path);
        raiseArchiveError(member, path);
        raiseMemberError(member, path);
        if (member.status == ArchiveStatus::Extracted)
            textView->load(std::move(member.text));
        bookmarks.loadPosition();
        bookmarks.rebuildBookmarkMenus();
        state.bookOpened = true;
    });
}
