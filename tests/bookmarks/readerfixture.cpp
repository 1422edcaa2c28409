#include "readerfixture.h"

#include "library/catalog.h"
#include "textview/textview.h"
#include "textview/textviewfixture.h"
#include "ui/errorreport.h"
#include "ui/panesplitter.h"

#include <QFrame>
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
    , splitter(new PaneSplitter(&window))
    , chapterTree(new QTreeWidget(splitter))
    , textView(new TextView(splitter))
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
                        .deleteBookmarkButton = deleteBookmarkButton})
    , bookCommands(state, &window, splitter, textView, &chapters, &bookmarks) {
    state.paths = ReaderPaths::portable(program.path());
    toolbar->setFixedHeight(kToolbarHeight);
    deleteBookmarkButton->setGeometry(kDeleteButtonLeft, 2, 26, 26);
    textView->setFixedHeight(heightForWholeLines(*textView, wholeLines));
    textView->setContextMenu(textContextMenu);

    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(toolbar);
    splitter->addWidget(chapterTree);
    splitter->addWidget(textView);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter);
    window.move(40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

ReaderFixture::~ReaderFixture() = default;

void ReaderFixture::writeBook(const QString& archive, int lineCount) const {
    program.writeBook(archive, linesNumberedFromZero(lineCount), archive.toLatin1() + "&0\r\n");
}

bool ReaderFixture::open(const QString& archive) {
    const QString title = findBookByArchiveName(archive)->title;
    return runHandler([this, &title] { bookCommands.openBook(title); });
}
