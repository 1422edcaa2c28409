// The reader under a file-size limit (ulimit -f), as any user may set it: a write past the limit
// would end a process that has not set itself up, by SIGXFSZ. The reader's own start-up sets it
// up, so the write fails and is reported, and the old file stays byte for byte.
#include "bookmarks/inputboxdriver.h"
#include "bookmarks/readerfixture.h"
#include "support/dialogdriver.h"
#include "support/filesizelimit.h"
#include "support/messageboxrecorder.h"
#include "support/shownmenu.h"
#include "ui/errorreport.h"

#include <QColorDialog>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace {

constexpr int kBookmarks = 10'000;

QByteArray manyBookmarks() {
    QByteArray bytes(";0\r\n");
    for (int bookmark = 1; bookmark <= kBookmarks; ++bookmark)
        bytes += QByteArray::number(bookmark) + ";Bookmark number " + QByteArray::number(bookmark) +
                 "\r\n";
    return bytes;
}

QStringList entriesOf(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class FileSizeLimitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bookmarkPastTheLimitIsReported();
    void settingPastTheLimitIsReported();
};

// The new file would pass the limit half way through: the write stops there.
void FileSizeLimitTest::bookmarkPastTheLimitIsReported() {
    ReaderFixture reader({QStringLiteral("galva.zip")}, 100, 10);
    const QByteArray old = manyBookmarks();
    QVERIFY(old.size() > 100'000);
    reader.program.writeFile(QStringLiteral("galva.bmk"), old);
    QVERIFY(reader.open(QStringLiteral("galva.zip")));
    const QStringList lines = reader.session().bookmarkLines();
    const QStringList entries = entriesOf(reader.books());

    const MessageBoxRecorder boxes;
    {
        const FileSizeLimit limit(100'000);
        const InputBoxDriver driver(QStringLiteral("Lost"));
        runHandler([&reader] { reader.bookmarks->addBookmark(); });
        QCOMPARE(driver.shownCount(), 1);
    }
    const QString file = reader.books() + QStringLiteral("galva.bmk");
    QCOMPARE(boxes.texts(), QStringList{"Cannot create file " + file + "."});
    QCOMPARE(reader.program.readFile(QStringLiteral("galva.bmk")), old);
    QCOMPARE(entriesOf(reader.books()), entries);
    QCOMPARE(reader.session().bookmarkLines(), lines);
    QCOMPARE(shownCaptions(reader.bookmarksMenu, 3).size(), kBookmarks);
}

// Not even the first bytes of a new settings file fit.
void FileSizeLimitTest::settingPastTheLimitIsReported() {
    ReaderFixture reader({QStringLiteral("galva.zip")}, 100, 10);
    const MessageBoxRecorder boxes;
    DialogDriver driver;
    driver.answer<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(Qt::red);
        press(dialog, QDialogButtonBox::Ok);
    });
    {
        const FileSizeLimit limit(16);
        reader.window->findChild<QAction*>(QStringLiteral("contentsColorEntry"))->trigger();
    }
    QCOMPARE(driver.answered(), 1);
    const QString settings = reader.program.path() + QStringLiteral("/brindlow.ini");
    QCOMPARE(boxes.texts(), QStringList{"Unable to write to " + settings + "."});
    QCOMPARE(entriesOf(reader.program.path()), QStringList{"books"});
}

QTEST_MAIN(FileSizeLimitTest)
#include "tst_filesizelimit.moc"
