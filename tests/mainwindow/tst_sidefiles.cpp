// Side files that cannot be read as text: a link to /dev/zero that a book pack unpacked with unzip
// may carry, a pipe, a folder, a file past the side files' limit. Each is refused at once, as a
// file that cannot be read, and the window goes on working. A bookmark name of millions of
// characters is listed cut short.
#include "app/startup.h"
#include "bookmarks/readerfixture.h"
#include "support/dialogdriver.h"
#include "support/messageboxrecorder.h"
#include "support/programdirectory.h"
#include "support/shownmenu.h"
#include "textview/textview.h"
#include "ui/errorreport.h"

#include <QAccessible>
#include <QColorDialog>
#include <QMenu>
#include <QTest>

namespace {

const QString kGalva = QStringLiteral("galva.zip");
const QString kMoths = QStringLiteral("lmoth.zip");
constexpr int kLongestCaption = 1000;

// The accessible names of a menu's entries from a position on.
QStringList accessibleNames(QMenu* menu, int from) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    QStringList names;
    for (int i = from; i < accessible->childCount(); ++i)
        names.append(accessible->child(i)->text(QAccessible::Name));
    return names;
}

} // namespace

class SideFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void contentsFileCannotBeOpened_data();
    void contentsFileCannotBeOpened();
    void bookmarkFileCannotBeOpened_data();
    void bookmarkFileCannotBeOpened();
    void filesListCannotBeOpened_data();
    void filesListCannotBeOpened();
    void settingsFileReadsAsAbsentAndRefusesWrites_data();
    void settingsFileReadsAsAbsentAndRefusesWrites();
    void longBookmarkNameIsListedCutShort();

private:
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

void SideFilesTest::init() {
    m_boxes = std::make_unique<MessageBoxRecorder>();
}

void SideFilesTest::cleanup() {
    m_boxes.reset();
}

void SideFilesTest::contentsFileCannotBeOpened_data() {
    addUnreadableFileRows();
}

// The opening stops with the message; the book shown before stays, and another opens.
void SideFilesTest::contentsFileCannotBeOpened() {
    QFETCH(UnreadableFile, kind);
    ReaderFixture reader({kGalva, kMoths}, 100, 10);
    const QString contents = reader.books() + QStringLiteral("galva.txt");
    QVERIFY(QFile::remove(contents));
    makeUnreadableFile(contents, kind);
    QVERIFY(reader.open(kMoths));

    QVERIFY(!reader.open(kGalva));
    QCOMPARE(m_boxes->texts(), QStringList{"Cannot open file " + contents + "."});
    QCOMPARE(reader.session().archive(), kMoths);
    QVERIFY(reader.open(kMoths));
    QCOMPARE(m_boxes->texts().size(), 1);
}

void SideFilesTest::bookmarkFileCannotBeOpened_data() {
    addUnreadableFileRows();
}

// The text comes in, but no bookmark is listed and nothing is ever written into that file.
void SideFilesTest::bookmarkFileCannotBeOpened() {
    QFETCH(UnreadableFile, kind);
    ReaderFixture reader({kGalva, kMoths}, 100, 10);
    const QString bookmarks = reader.books() + QStringLiteral("galva.bmk");
    makeUnreadableFile(bookmarks, kind);
    const QString before = fileState(bookmarks);

    QVERIFY(!reader.open(kGalva));
    QCOMPARE(m_boxes->texts(), QStringList{"Cannot open file " + bookmarks + "."});
    QCOMPARE(shownCaptions(reader.bookmarksMenu, 3), QStringList());
    QVERIFY(reader.open(kMoths));
    QVERIFY(reader.window->close());
    QCOMPARE(m_boxes->texts().size(), 1);
    QCOMPARE(fileState(bookmarks), before);
}

void SideFilesTest::filesListCannotBeOpened_data() {
    addUnreadableFileRows();
}

// The reader starts with no book entries.
void SideFilesTest::filesListCannotBeOpened() {
    QFETCH(UnreadableFile, kind);
    const ProgramDirectory program;
    program.writeBook(kGalva, "line 0\r\n");
    makeUnreadableFile(program.books() + QStringLiteral("files.txt"), kind);

    const std::unique_ptr<MainWindow> window = startReader(program.path());
    QCOMPARE(m_boxes->texts(),
             QStringList{"Cannot open file " + program.books() + QStringLiteral("files.txt.")});
    QVERIFY(window->findChild<QMenu*>(QStringLiteral("booksMenu"))->actions().isEmpty());
}

void SideFilesTest::settingsFileReadsAsAbsentAndRefusesWrites_data() {
    addUnreadableFileRows();
}

// The defaults apply at start-up without a message; a colour chosen later cannot be stored.
void SideFilesTest::settingsFileReadsAsAbsentAndRefusesWrites() {
    QFETCH(UnreadableFile, kind);
    const ProgramDirectory program;
    program.writeBook(kGalva, "line 0\r\n");
    program.writeFile(QStringLiteral("files.txt"), "galva.zip\r\n");
    const QString settings = program.path() + QStringLiteral("/brindlow.ini");
    makeUnreadableFile(settings, kind);
    const QString before = fileState(settings);

    const std::unique_ptr<MainWindow> window = startReader(program.path());
    QCOMPARE(m_boxes->texts(), QStringList());
    QCOMPARE(window->findChild<TextView*>(QStringLiteral("textView"))->backgroundColor(),
             QColor(204, 230, 255));

    DialogDriver driver;
    driver.answer<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(Qt::red);
        press(dialog, QDialogButtonBox::Ok);
    });
    window->findChild<QAction*>(QStringLiteral("textColorEntry"))->trigger();
    QCOMPARE(driver.answered(), 1);
    QCOMPARE(m_boxes->texts(), QStringList{"Unable to write to " + settings + "."});
    QCOMPARE(fileState(settings), before);
}

// The entries show the first 1,000 characters of a 5 MB name, and so do their accessible names;
// the file keeps the whole name, and the entry still leads to its line.
void SideFilesTest::longBookmarkNameIsListedCutShort() {
    ReaderFixture reader({kGalva}, 100, 10);
    const QByteArray name(5'000'000, 'N');
    reader.program.writeFile(QStringLiteral("galva.bmk"), ";0\r\n70;" + name + "\r\n");
    QVERIFY(reader.open(kGalva));

    const QStringList cut{QString(kLongestCaption, QLatin1Char('N'))};
    QCOMPARE(shownCaptions(reader.bookmarksMenu, 3), cut);
    QCOMPARE(shownCaptions(reader.textContextMenu, 5), cut);
    QCOMPARE(shownCaptions(reader.deleteBookmarkMenu), cut);
    QCOMPARE(accessibleNames(reader.bookmarksMenu, 3), cut);
    QCOMPARE(accessibleNames(reader.textContextMenu, 5), cut);
    QCOMPARE(accessibleNames(reader.deleteBookmarkMenu, 0), cut);

    reader.bookmarksMenu->actions().at(3)->trigger();
    QCOMPARE(reader.textView->caretPosition().line, 70);
    QVERIFY(runHandler([&reader] { reader.bookmarks->savePosition(); }));
    QCOMPARE(reader.program.readFile(QStringLiteral("galva.bmk")), ";61\r\n70;" + name + "\r\n");
    QCOMPARE(m_boxes->texts(), QStringList());
}

QTEST_MAIN(SideFilesTest)
#include "tst_sidefiles.moc"
