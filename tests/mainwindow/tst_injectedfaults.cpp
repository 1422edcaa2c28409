// Faults injected at every call: each call that the file layer makes to the system during one of
// the reader's writes fails in turn, with each error a disk can give, until the write completes.
// Every failure is reported with its message; the file is the old one byte for byte or the new
// one whole, with nothing left beside it; the menus list the lines in memory; and the window goes
// on working.
#include "bookmarks/bookmarkentries.h"
#include "bookmarks/bookmarklines.h"
#include "bookmarks/inputboxdriver.h"
#include "bookmarks/readerfixture.h"
#include "session/preferences.h"
#include "support/filefaults.h"
#include "support/messageboxrecorder.h"
#include "support/shownmenu.h"
#include "textview/textview.h"
#include "ui/errorreport.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

const QString kGalva = QStringLiteral("galva.zip");
const QString kMoths = QStringLiteral("lmoth.zip");
constexpr int kTopLine = 40;
const QByteArray kOldBookmarks(";0\r\n120;Start\r\n");
const QByteArray kSavedPosition(";40\r\n120;Start\r\n");
const QByteArray kAddedBookmark = kOldBookmarks + "40;Lost\r\n";
const QByteArray kOldSettings("[options]\r\ndefcol=0\r\ncontents=clWhite\r\ntext=clYellow\r\n");
// The file after each of the three writes of "Def&ault colors", in turn.
const QList<QByteArray> kSettingsWrites{
    "[options]\r\ndefcol=1\r\ncontents=clWhite\r\ntext=clYellow\r\n",
    "[options]\r\ndefcol=1\r\ncontents=$00FFA54A\r\ntext=clYellow\r\n",
    "[options]\r\ndefcol=1\r\ncontents=$00FFA54A\r\ntext=$00FFE6CC\r\n"};
const QList<int> kErrors{EIO, ENOSPC, EDQUOT, EFBIG, EROFS};

enum class WritePath {
    AddBookmark,
    SavePositionOnSwitch,
    SavePositionOnClose,
    SettingsReplaced,
    SettingsInPlace, // the program directory refuses new files
};

QByteArray fileOf(const QStringList& lines) {
    return lines.isEmpty() ? QByteArray()
                           : (lines.join(QStringLiteral("\r\n")) + "\r\n").toLatin1();
}

QByteArray bytesOf(const QString& path) {
    return testFileBytes(path).value_or("<no file>");
}

QStringList entriesOf(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot);
}

const QFile::Permissions kOpenDirectory = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser |
                                          QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup;

} // namespace

Q_DECLARE_METATYPE(WritePath)

class InjectedFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyCallOfAWriteFails_data();
    void everyCallOfAWriteFails();
    void bookmarkStaysWhenOnlyTheDirectorySyncFails();

private:
    bool isBookmarkPath(WritePath path) const { return path <= WritePath::SavePositionOnClose; }
    QString bookmarkFile() const { return m_reader->books() + QStringLiteral("galva.bmk"); }
    QString settingsFile() const {
        return m_reader->program.path() + QStringLiteral("/brindlow.ini");
    }
    QAction* defaultColorsAction() const {
        return m_reader->window->findChild<QAction*>(QStringLiteral("defaultColorsAction"));
    }
    QStringList entriesNow() const {
        return entriesOf(m_reader->books()) + entriesOf(m_reader->program.path());
    }

    // Puts the old files back, with the window as a user would have it before the write.
    void prepare(WritePath path);
    void write(WritePath path);
    void verifyRun(WritePath path, bool failed);
    void verifyBookmarkFile(WritePath path, bool failed);
    void verifySettingsFile(bool failed);
    void verifyMenusAgreeWithLines();
    // With no fault, the same write works.
    void verifyStillWorking(WritePath path);

    std::unique_ptr<ReaderFixture> m_reader;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    QStringList m_entriesBefore;
};

// On a memory file system a sync costs nothing, so the hundreds of writes of the table take a
// second or two instead of waiting for the disk's syncs.
void InjectedFaultsTest::initTestCase() {
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
}

void InjectedFaultsTest::init() {
    m_reader = std::make_unique<ReaderFixture>(QStringList{kGalva, kMoths}, 1000, 10);
}

void InjectedFaultsTest::cleanup() {
    filefaults::failCall(0, 0);
    QFile::setPermissions(m_reader->program.path(), kOpenDirectory | QFile::WriteOwner);
    m_boxes.reset();
    m_reader.reset();
}

void InjectedFaultsTest::prepare(WritePath path) {
    if (!m_reader->window->isVisible()) {
        m_reader->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_reader->window.get()));
    }
    m_boxes = std::make_unique<MessageBoxRecorder>();
    if (isBookmarkPath(path)) {
        QVERIFY(m_reader->open(kMoths));
        m_reader->program.writeFile(QStringLiteral("galva.bmk"), kOldBookmarks);
        QVERIFY(m_reader->open(kGalva));
        m_reader->textView->setTopLine(kTopLine);
    } else {
        writeTestFile(settingsFile(), kOldSettings);
        // As a start on these settings reads them.
        m_reader->window->findChild<Preferences*>()->applyStoredPreferences();
        QVERIFY(!defaultColorsAction()->isChecked());
        if (path == WritePath::SettingsInPlace)
            QVERIFY(QFile::setPermissions(m_reader->program.path(), kOpenDirectory));
    }
    QVERIFY(m_boxes->texts().isEmpty());
    m_entriesBefore = entriesNow();
}

void InjectedFaultsTest::write(WritePath path) {
    switch (path) {
    case WritePath::AddBookmark: {
        const InputBoxDriver driver(QStringLiteral("Lost"));
        runHandler([this] { m_reader->bookmarks->addBookmark(); });
        QCOMPARE(driver.shownCount(), 1);
        return;
    }
    case WritePath::SavePositionOnSwitch:
        m_reader->open(kMoths);
        return;
    case WritePath::SavePositionOnClose:
        m_reader->window->close();
        return;
    case WritePath::SettingsReplaced:
    case WritePath::SettingsInPlace:
        defaultColorsAction()->trigger();
        return;
    }
}

void InjectedFaultsTest::verifyRun(WritePath path, bool failed) {
    QStringList allowed;
    if (isBookmarkPath(path))
        allowed.append("Cannot create file " + bookmarkFile() + ".");
    else
        allowed.append("Unable to write to " + settingsFile() + ".");
    // Opening the next book reads its contents file and its bookmark file.
    if (path == WritePath::SavePositionOnSwitch)
        allowed << "Cannot open file " + m_reader->books() + "lmoth.txt."
                << "Cannot open file " + m_reader->books() + "lmoth.bmk.";
    const QStringList messages = m_boxes->texts();
    if (failed) {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(allowed.contains(messages.first()), qPrintable(messages.first()));
    } else {
        QCOMPARE(messages, QStringList());
    }
    QCOMPARE(entriesNow(), m_entriesBefore);
    if (isBookmarkPath(path))
        verifyBookmarkFile(path, failed);
    else
        verifySettingsFile(failed);
    verifyMenusAgreeWithLines();
}

void InjectedFaultsTest::verifyBookmarkFile(WritePath path, bool failed) {
    const QByteArray file = bytesOf(bookmarkFile());
    const QByteArray written = path == WritePath::AddBookmark ? kAddedBookmark : kSavedPosition;
    QVERIFY2(file == kOldBookmarks || file == written, file.constData());
    if (!failed)
        QCOMPARE(file, written);
    // The lines in memory are those of the file; after a write taken back, the old ones.
    if (path == WritePath::AddBookmark)
        QCOMPARE(file, fileOf(m_reader->session().bookmarkLines()));
    if (path == WritePath::SavePositionOnClose)
        QCOMPARE(m_reader->window->isVisible(), failed);
}

void InjectedFaultsTest::verifySettingsFile(bool failed) {
    const QByteArray file = bytesOf(settingsFile());
    QVERIFY2(file == kOldSettings || kSettingsWrites.contains(file), file.constData());
    if (!failed)
        QCOMPARE(file, kSettingsWrites.last());
}

void InjectedFaultsTest::verifyMenusAgreeWithLines() {
    QStringList captions;
    for (const QString& line : m_reader->session().bookmarkLines().mid(1))
        captions.append(literalMenuText(bookmarkCaption(line)));
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), captions);
    QCOMPARE(shownCaptions(m_reader->textContextMenu, 5), captions);
    QCOMPARE(shownCaptions(m_reader->deleteBookmarkMenu), captions);
}

void InjectedFaultsTest::verifyStillWorking(WritePath path) {
    switch (path) {
    case WritePath::AddBookmark: {
        const InputBoxDriver driver(QStringLiteral("Again"));
        QVERIFY(runHandler([this] { m_reader->bookmarks->addBookmark(); }));
        QCOMPARE(m_reader->session().bookmarkLines().last(), QStringLiteral("40;Again"));
        QCOMPARE(bytesOf(bookmarkFile()), fileOf(m_reader->session().bookmarkLines()));
        break;
    }
    case WritePath::SavePositionOnSwitch:
        QVERIFY(m_reader->open(kMoths));
        QCOMPARE(m_reader->session().archive(), kMoths);
        break;
    case WritePath::SavePositionOnClose:
        QVERIFY(m_reader->window->close());
        QCOMPARE(bytesOf(bookmarkFile()), kSavedPosition);
        break;
    case WritePath::SettingsReplaced:
    case WritePath::SettingsInPlace:
        writeTestFile(settingsFile(), kOldSettings);
        m_reader->window->findChild<Preferences*>()->applyStoredPreferences();
        defaultColorsAction()->trigger();
        QCOMPARE(bytesOf(settingsFile()), kSettingsWrites.last());
        break;
    }
    QCOMPARE(m_boxes->texts().size(), 1);
    QCOMPARE(entriesNow(), m_entriesBefore);
    verifyMenusAgreeWithLines();
}

void InjectedFaultsTest::everyCallOfAWriteFails_data() {
    QTest::addColumn<WritePath>("path");
    QTest::newRow("add bookmark") << WritePath::AddBookmark;
    QTest::newRow("save position on switching books") << WritePath::SavePositionOnSwitch;
    QTest::newRow("save position on closing") << WritePath::SavePositionOnClose;
    QTest::newRow("settings, file replaced") << WritePath::SettingsReplaced;
    QTest::newRow("settings, file written in place") << WritePath::SettingsInPlace;
}

void InjectedFaultsTest::everyCallOfAWriteFails() {
    QFETCH(WritePath, path);
    for (const int error : kErrors) {
        for (int call = 1;; ++call) {
            prepare(path);
            filefaults::failCall(call, error);
            write(path);
            const bool failed = filefaults::countedCalls() >= call;
            filefaults::failCall(0, 0);
            verifyRun(path, failed);
            if (failed && !QTest::currentTestFailed())
                verifyStillWorking(path);
            if (QTest::currentTestFailed()) {
                qWarning("with call %d failing with %s", call, std::strerror(error));
                return;
            }
            if (!failed)
                break;
        }
    }
}

// The new file has taken the old one's place when the directory sync fails: the bookmark is in the
// file, so it stays in the lines and in every menu, and the failure is reported all the same.
void InjectedFaultsTest::bookmarkStaysWhenOnlyTheDirectorySyncFails() {
    prepare(WritePath::AddBookmark);
    filefaults::failCall(std::numeric_limits<int>::max(), EIO);
    write(WritePath::AddBookmark);
    const int calls = filefaults::countedCalls();
    filefaults::failCall(0, 0);

    // The last three calls open the directory, sync it and close it.
    prepare(WritePath::AddBookmark);
    filefaults::failCall(calls - 1, EIO);
    write(WritePath::AddBookmark);
    filefaults::failCall(0, 0);
    QCOMPARE(m_boxes->texts(), QStringList{"Cannot create file " + bookmarkFile() + "."});
    QCOMPARE(m_reader->session().bookmarkLines(), (QStringList{";0", "120;Start", "40;Lost"}));
    QCOMPARE(bytesOf(bookmarkFile()), kAddedBookmark);
    QCOMPARE(shownCaptions(m_reader->bookmarksMenu, 3), (QStringList{"Start", "Lost"}));
    verifyMenusAgreeWithLines();
    QCOMPARE(entriesNow(), m_entriesBefore);
}

QTEST_MAIN(InjectedFaultsTest)
#include "tst_injectedfaults.moc"
