// The reader's commands when its files cannot be written: under a file-size limit, which any user
// can set, and on a full disk, which only root can make here. The message tells, the old files
// stay byte for byte, and the command is taken back.
#include "session/readingsession.h"
#include "app/startup.h"
#include "bookmarks/bookmarkcommands.h"
#include "support/dialogdriver.h"
#include "support/filesizelimit.h"
#include "support/messageboxrecorder.h"
#include "support/programdirectory.h"
#include "support/shownmenu.h"
#include "textview/textview.h"
#include "ui/inputbox.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QByteArray kBookmarks(";0\r\n120;Start\r\n");
const QByteArray kSettings("[options]\r\ndeffont=0\r\ndefcol=0\r\ncontents=clWhite\r\n"
                           "text=clYellow\r\nfont=Liberation Serif,14,clNavy,1,0,0,0\r\n");
// Smaller than any file the commands write.
constexpr rlim_t kFileSizeLimit = 8;

// A tmpfs of its own mounted over a directory while it lives, which a file then fills.
class SmallDisk {
public:
    explicit SmallDisk(const QString& directory)
        : m_directory(QFile::encodeName(directory)) {
        m_mounted = ::mount("tmpfs", m_directory.constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_directory.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }

    // Writes a file a page at a time until the disk refuses the next page.
    void fill() const {
        const int filler = ::open(fillerPath().constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(filler >= 0);
        const QByteArray page(4096, 'x');
        while (::write(filler, page.constData(), page.size()) == page.size()) {
        }
        QCOMPARE(errno, ENOSPC);
        ::close(filler);
    }
    void free() const { ::unlink(fillerPath().constData()); }

private:
    QByteArray fillerPath() const { return m_directory + "/filler"; }

    QByteArray m_directory;
    bool m_mounted = false;
};

} // namespace

class FailedWritesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();
    void addedBookmarkIsTakenBack();
    void closeIsAbandoned();
    void colourChangeKeepsSettings();

private:
    template <typename T> T* child(const char* name) const {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    // From now on every write of the reader's files fails, until writesWork().
    void writesFail();
    void writesWork();
    QString bookmarkFile() const { return m_program->books() + QStringLiteral("galva.bmk"); }
    QString settingsFile() const { return m_program->path() + QStringLiteral("/brindlow.ini"); }
    // The reader's files are as they were, with nothing left beside them.
    void verifyFilesUntouched();

    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<SmallDisk> m_disk;
    std::optional<FileSizeLimit> m_limit;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_filesBefore;
};

void FailedWritesTest::initTestCase_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("file-size limit") << false;
    QTest::newRow("full disk") << true;
}

void FailedWritesTest::init() {
    QFETCH_GLOBAL(bool, fullDisk);
    m_program = std::make_unique<ProgramDirectory>();
    if (fullDisk) {
        if (::geteuid() != 0)
            QSKIP("only root can mount the small disk");
        m_disk = std::make_unique<SmallDisk>(m_program->path());
        if (!m_disk->isMounted())
            QSKIP("this machine does not let the tests mount a tmpfs");
        QVERIFY(QDir(m_program->path()).mkdir(QStringLiteral("books")));
    }
    QByteArray text;
    for (int line = 0; line < 300; ++line)
        text += "line " + QByteArray::number(line) + "\r\n";
    m_program->writeBook(QStringLiteral("galva.zip"), text);
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\n");
    m_program->writeFile(QStringLiteral("galva.bmk"), kBookmarks);
    writeTestFile(settingsFile(), kSettings);
    m_filesBefore = QDir(m_program->books()).entryList(QDir::Files | QDir::Hidden) +
                    QDir(m_program->path()).entryList(QDir::Files | QDir::Hidden);

    m_boxes = std::make_unique<MessageBoxRecorder>();
    m_window = startReader(m_program->path());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    child<QMenu>("booksMenu")->actions().first()->trigger();
    QCOMPARE(m_window->session().archive(), QStringLiteral("galva.zip"));
    QVERIFY(m_boxes->texts().isEmpty());
}

void FailedWritesTest::cleanup() {
    writesWork();
    m_window.reset();
    m_boxes.reset();
    m_disk.reset();
    m_program.reset();
}

void FailedWritesTest::writesFail() {
    if (m_disk)
        m_disk->fill();
    else
        m_limit.emplace(kFileSizeLimit);
}

void FailedWritesTest::writesWork() {
    if (m_disk)
        m_disk->free();
    m_limit.reset();
}

void FailedWritesTest::verifyFilesUntouched() {
    QCOMPARE(testFileBytes(bookmarkFile()), kBookmarks);
    QCOMPARE(testFileBytes(settingsFile()), kSettings);
    QCOMPARE(QDir(m_program->books()).entryList(QDir::Files | QDir::Hidden) +
                 QDir(m_program->path()).entryList(QDir::Files | QDir::Hidden),
             m_filesBefore);
}

// The bookmark is neither listed nor kept in the lines; adding it once writes work succeeds.
void FailedWritesTest::addedBookmarkIsTakenBack() {
    DialogDriver driver;
    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.answer<InputBox>([](InputBox* box) {
            QTest::keyClicks(box->findChild<QLineEdit*>(), QStringLiteral("Lost"));
            press(box, QDialogButtonBox::Ok);
        });
    }
    writesFail();
    child<QAction>("addBookmarkEntry")->trigger();
    writesWork();
    QCOMPARE(m_boxes->texts(), QStringList{"Cannot create file " + bookmarkFile() + "."});
    QCOMPARE(m_window->session().bookmarkLines(), (QStringList{";0", "120;Start"}));
    QCOMPARE(shownCaptions(child<QMenu>("bookmarksMenu"), 3), QStringList{"Start"});
    verifyFilesUntouched();

    child<QAction>("addBookmarkEntry")->trigger();
    QCOMPARE(testFileBytes(bookmarkFile()), kBookmarks + "0;Lost\r\n");
    QCOMPARE(shownCaptions(child<QMenu>("bookmarksMenu"), 3), (QStringList{"Start", "Lost"}));
}

// Each attempt reports and keeps the window open; once writes work, closing saves the position.
void FailedWritesTest::closeIsAbandoned() {
    child<TextView>("textView")->setTopLine(40);
    writesFail();
    QVERIFY(!m_window->close());
    QVERIFY(!m_window->close());
    writesWork();
    const QString message = "Cannot create file " + bookmarkFile() + ".";
    QCOMPARE(m_boxes->texts(), (QStringList{message, message}));
    QVERIFY(m_window->isVisible());
    verifyFilesUntouched();

    QVERIFY(m_window->close());
    QCOMPARE(testFileBytes(bookmarkFile()), QByteArray(";40\r\n120;Start\r\n"));
}

// The first write of the command fails: the font, the colours and the marks stored stay.
void FailedWritesTest::colourChangeKeepsSettings() {
    DialogDriver driver;
    driver.answer<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(Qt::red);
        press(dialog, QDialogButtonBox::Ok);
    });
    writesFail();
    child<QAction>("contentsColorEntry")->trigger();
    writesWork();
    QCOMPARE(driver.answered(), 1);
    QCOMPARE(m_boxes->texts(), QStringList{"Unable to write to " + settingsFile() + "."});
    verifyFilesUntouched();
}

QTEST_MAIN(FailedWritesTest)
#include "tst_failedwrites.moc"
