/*
 * Runs loadBook() and ReadingSession on books written to a program directory made anew for each
 * test. load() hands the loader the session's paths and current archive and returns a LoadedBook,
 * which showBook() applies to the session and signals step by step. As a load takes in the archive
 * open at that moment, books are loaded and shown in turn. SessionLog is attached after the
 * preparation, so that earlier signals stay out of the expected steps.
 */
#include "session/bookloader.h"
#include "session/chaptermodel.h"
#include "session/readingsession.h"
#include "support/programdirectory.h"
#include "support/readererror.h"

#include <QTest>

namespace {

const QString kGalva = QStringLiteral("LETTERS FROM GALVADOR");
const QString kMoths = QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN");

// Each signal of a session, in the order it came, with what it carried.
class SessionLog : public QObject {
public:
    // The log itself is the receiver, so its connections end with it. A signal that carries a
    // value adds it to the text, as in "position 1".
    explicit SessionLog(ReadingSession& session) {
        const auto note = [this](const QString& what) { m_steps.append(what); };
        connect(&session, &ReadingSession::viewResetRequested, this, [=] { note("view reset"); });
        connect(&session, &ReadingSession::paneWidthChanged, this,
                [=](int width) { note(QStringLiteral("pane %1").arg(width)); });
        connect(&session, &ReadingSession::chaptersChanged, this, [=] { note("chapters"); });
        connect(&session, &ReadingSession::textChanged, this, [=] { note("text"); });
        connect(&session, &ReadingSession::titleChanged, this,
                [=](const QString& title) { note("title " + title); });
        connect(&session, &ReadingSession::positionRestored, this,
                [=](int line) { note(QStringLiteral("position %1").arg(line)); });
        connect(&session, &ReadingSession::bookmarkLinesReplaced, this, [=] { note("bookmarks"); });
    }
    QStringList steps() const { return m_steps; }

private:
    QStringList m_steps;
};

} // namespace

// Opening is load, then show: the loader reads everything first and fails before the session
// changes; the session then shows the book in the reader's order.
class ReadingSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void showsLoadedBookInOrder();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
    void entryOutsideCatalogKeepsArchiveAndPane();
    void memberWithoutTextKeepsText();
    void cancelledLoadStops();
    void runningWorkKeepsItsText();
    void chapterModelFollowsSession();
    void unreadableBookmarkFileIsReportedAgain();

private:
    LoadedBook load(const QString& title) const;

    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<ReadingSession> m_session;
};

void ReadingSessionTest::init() {
    m_program = std::make_unique<ProgramDirectory>();
    m_program->writeBook(QStringLiteral("galva.zip"), "one\r\ntwo\r\nthree\r\n",
                         "FIRST&0\r\nLAST&2\r\n");
    m_program->writeBook(QStringLiteral("lmoth.zip"), "moth\r\n");
    m_session = std::make_unique<ReadingSession>(ReaderPaths::portable(m_program->path() + "/"));
}

LoadedBook ReadingSessionTest::load(const QString& title) const {
    // loadBook() takes this as its cancel flag: false lets the load run to its end, true stops it,
    // as cancelledLoadStops() shows.
    const std::atomic<bool> running(false);
    return loadBook(m_session->paths(), title, m_session->archive(), running);
}

void ReadingSessionTest::showsLoadedBookInOrder() {
    m_program->writeFile(QStringLiteral("galva.bmk"), ";1\r\n2;End\r\n");
    const LoadedBook book = load(kGalva);
    QCOMPARE(book.archive, QStringLiteral("galva.zip"));
    QCOMPARE(book.chapters->titles, (QStringList{"FIRST", "LAST"}));
    QCOMPARE(book.text->lineCount(), 3);

    const SessionLog log(*m_session);
    m_session->showBook(book);
    QCOMPARE(log.steps(), (QStringList{"view reset", "pane 286", "chapters", "text",
                                       "title " + kGalva, "position 1", "bookmarks"}));
    QCOMPARE(m_session->archive(), QStringLiteral("galva.zip"));
    QCOMPARE(m_session->text(), book.text);
    QCOMPARE(m_session->chapters().lines, (QStringList{"FIRST&0", "LAST&2"}));
    QCOMPARE(m_session->bookmarkLines(), (QStringList{";1", "2;End"}));
    QVERIFY(m_session->isBookOpened());
}

// damage names the file to delete, except for "not a zip", which has the archive overwritten
// instead. %1 in the message stands for the books directory.
void ReadingSessionTest::failedLoadChangesNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("contents file missing") << "lmoth.txt"
                                           << "Cannot open file %1lmoth.txt";
    QTest::newRow("archive missing") << "lmoth.zip"
                                     << "Cannot open file %1lmoth.zip";
    QTest::newRow("not a zip") << "not a zip"
                               << "Incomplete Zip File";
}

void ReadingSessionTest::failedLoadChangesNothing() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    m_session->showBook(load(kGalva));
    if (damage == QLatin1String("not a zip"))
        m_program->writeFile(QStringLiteral("lmoth.zip"), "plain text");
    else
        QVERIFY(QFile::remove(m_program->books() + damage));
    const SharedText shown = m_session->text();

    const SessionLog log(*m_session);
    try {
        // load() raises while the argument is being made, so showBook() is not entered and the
        // open book stays. If nothing is raised, QFAIL ends the test.
        m_session->showBook(load(kMoths));
        QFAIL("no error raised");
    } catch (const ReaderError& error) {
        QCOMPARE(error.message(), message.replace("%1", m_program->books()));
    }
    QVERIFY(log.steps().isEmpty());
    QCOMPARE(m_session->archive(), QStringLiteral("galva.zip"));
    QCOMPARE(m_session->title(), kGalva);
    QCOMPARE(m_session->text(), shown);
    QCOMPARE(m_session->chapters().titles, (QStringList{"FIRST", "LAST"}));
}

// An entry whose caption the catalog does not know reads the open book again.
void ReadingSessionTest::entryOutsideCatalogKeepsArchiveAndPane() {
    m_session->showBook(load(kGalva));
    const SessionLog log(*m_session);
    // An empty caption finds no archive, so the loader falls back on the current one that load()
    // passes. The title becomes empty, hence nothing after "title ", and no pane step comes.
    m_session->showBook(load(QString()));
    QCOMPARE(m_session->archive(), QStringLiteral("galva.zip"));
    QCOMPARE(log.steps(), (QStringList{"view reset", "chapters", "text", "title ", "bookmarks"}));
}

void ReadingSessionTest::memberWithoutTextKeepsText() {
    m_session->showBook(load(kGalva));
    const SharedText shown = m_session->text();
    // With a checksum that does not fit the data, the load gives a book without text instead of
    // raising. showBook() then keeps the old text but takes over title and archive.
    patchFirstMember(m_program->books() + "lmoth.zip", ZipField::Crc, 0x12345678);
    const LoadedBook book = load(kMoths);
    QVERIFY(!book.text);
    m_session->showBook(book);
    QCOMPARE(m_session->text(), shown);
    QCOMPARE(m_session->title(), kMoths);
    QCOMPARE(m_session->archive(), QStringLiteral("lmoth.zip"));
}

void ReadingSessionTest::cancelledLoadStops() {
    // Set before loading begins, so the call has to end in LoadCancelled instead of returning a
    // book.
    const std::atomic<bool> cancelled(true);
    QVERIFY_THROWS_EXCEPTION(LoadCancelled,
                             loadBook(m_session->paths(), kGalva, QString(), cancelled));
}

// Work that holds the text reads it to its end, whatever the session shows meanwhile.
void ReadingSessionTest::runningWorkKeepsItsText() {
    m_session->showBook(load(kGalva));
    // A shared hold on the text: showing the next book replaces the session's text and leaves this
    // one readable.
    const SharedText held = m_session->text();
    m_session->showBook(load(kMoths));
    QCOMPARE(m_session->text()->lineText(0), QStringLiteral("moth"));
    QCOMPARE(held->lineText(2), QStringLiteral("three"));
}

void ReadingSessionTest::chapterModelFollowsSession() {
    ChapterModel model(*m_session);
    QCOMPARE(model.rowCount(), 0);
    int resets = 0;
    // Connected before the book is shown, as one showBook() has to cause exactly one reset. Row 1
    // then gives the title LAST without its "&2".
    connect(&model, &QAbstractItemModel::modelReset, this, [&resets] { ++resets; });
    m_session->showBook(load(kGalva));
    QCOMPARE(resets, 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("LAST"));
}

// A bookmark file that could not be read is never written over: the position is not saved and a
// bookmark is refused with the file's message.
void ReadingSessionTest::unreadableBookmarkFileIsReportedAgain() {
    m_session->showBook(load(kGalva));
    // A directory in the bookmark file's place cannot be read as a file. The message expected
    // below names lmoth.bmk, so the session has already moved on to the second book when
    // showBook() raises.
    QVERIFY(QDir(m_program->books()).mkdir(QStringLiteral("lmoth.bmk")));
    QVERIFY_THROWS_EXCEPTION(ReaderError, m_session->showBook(load(kMoths)));
    const QString message = "Cannot open file " + m_program->books() + "lmoth.bmk";
    try {
        m_session->addBookmark(0, QStringLiteral("Lost"));
        QFAIL("no error raised");
    } catch (const ReaderError& error) {
        QCOMPARE(error.message(), message);
    }
    // Has to return without raising, unlike addBookmark(), since an error here would fail the
    // test.
    m_session->savePosition(5);
    QVERIFY(QFileInfo(m_program->books() + "lmoth.bmk").isDir());
}

QTEST_GUILESS_MAIN(ReadingSessionTest)
#include "tst_readingsession.moc"
