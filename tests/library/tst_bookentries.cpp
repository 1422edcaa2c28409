/*
 * Checks the captions made for a list of archive names against a real folder, and the lookups in
 * the book catalog. initTestCase fills one temporary folder that the rows of the captions test
 * share, while catalogLookups reads no files. The archives are created empty, so a caption can
 * depend only on the listed name and on what stands under it in the folder.
 */
#include "library/bookentries.h"
#include "library/catalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class BookEntriesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void captions_data();
    void captions();
    void catalogLookups();

private:
    QString m_books;
    QTemporaryDir m_dir;
};

void BookEntriesTest::initTestCase() {
    // The slash at the end is needed, because file names are appended to m_books as they are.
    m_books = m_dir.path() + QStringLiteral("/books/");
    QDir().mkpath(m_books);
    for (const char* name : {"galva.zip", "lmoth.zip", "GALVA.ZIP", "other.zip"}) {
        QFile file(m_books + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A directory with an archive's name: the path exists, yet it must yield no caption.
    QDir().mkpath(m_books + QStringLiteral("cindr.zip"));
}

void BookEntriesTest::captions_data() {
    QTest::addColumn<QStringList>("filesList");
    QTest::addColumn<QStringList>("captions");
    const QString galva = QStringLiteral("LETTERS FROM GALVADOR");
    const QString lmoth = QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN");
    QTest::newRow("in list order")
        << QStringList{"galva.zip", "lmoth.zip"} << QStringList{galva, lmoth};
    QTest::newRow("missing archive leaves no gap")
        << QStringList{"orcsum.zip", "galva.zip", "orcwin.zip", "lmoth.zip"}
        << QStringList{galva, lmoth};
    QTest::newRow("listed twice") << QStringList{"galva.zip", "galva.zip"}
                                  << QStringList{galva, galva};
    // GALVA.ZIP exists, so it keeps its place in the result, but with an empty caption. A skipped
    // name adds no element at all.
    QTest::newRow("other case has no title") << QStringList{"GALVA.ZIP"} << QStringList{""};
    QTest::newRow("unknown archive has no title") << QStringList{"other.zip"} << QStringList{""};
    QTest::newRow("directory is skipped") << QStringList{"cindr.zip"} << QStringList{};
    QTest::newRow("empty line is skipped") << QStringList{""} << QStringList{};
    QTest::newRow("blank around name is kept") << QStringList{" galva.zip"} << QStringList{};
    QTest::newRow("empty list") << QStringList{} << QStringList{};
}

void BookEntriesTest::captions() {
    QFETCH(QStringList, filesList);
    QFETCH(QStringList, captions);
    QCOMPARE(bookEntryCaptions(filesList, m_books), captions);
}

void BookEntriesTest::catalogLookups() {
    const CatalogRow* row = findBookByTitle(QStringLiteral("ORCHARD GATE, NIGHTFALL"));
    QVERIFY(row);
    QCOMPARE(row->archiveName, QStringLiteral("orcnig.zip"));
    QCOMPARE(row->splitterPosition, 354);
    QCOMPARE(findBookByArchiveName(QStringLiteral("galva.zip"))->splitterPosition, 286);
    // Titles match only in the same case, and a miss gives null.
    QVERIFY(!findBookByTitle(QStringLiteral("letters from galvador")));
    QVERIFY(!findBookByTitle(QString()));
}

QTEST_GUILESS_MAIN(BookEntriesTest)
#include "tst_bookentries.moc"
