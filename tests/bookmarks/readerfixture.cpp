#include "readerfixture.h"

#include "library/bookarchive.h"
#include "library/booktext.h"
#include "support/testfiles.h"
#include "support/zipwriter.h"
#include "textview/textview.h"
#include "ui/errorreport.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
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
    QDir(program.path()).mkdir(QStringLiteral("books"));
    state.programDirectory = program.path() + QLatin1Char('/');
    toolbar->setFixedHeight(kToolbarHeight);
    deleteBookmarkButton->setGeometry(kDeleteButtonLeft, 2, 26, 26);
    const int lineHeight = QFontMetrics(textView->textFont()).height();
    textView->setFixedHeight(wholeLines * lineHeight + lineHeight / 2 + 2 * textView->frameWidth());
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
    QByteArray text;
    for (int i = 0; i < lineCount; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    writeZip(books() + archive, {{"book.txt", text}});
    writeFile(archive.left(archive.indexOf(QLatin1Char('.')) + 1) + QStringLiteral("txt"),
              archive.toLatin1() + "&0\r\n");
}

void ReaderFixture::writeFile(const QString& name, const QByteArray& bytes) const {
    writeTestFile(books() + name, bytes);
}

std::optional<QByteArray> ReaderFixture::readFile(const QString& name) const {
    return testFileBytes(books() + name);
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
