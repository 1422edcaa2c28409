/*
 * Checks the shipped books' source files for agreement with each other and with the catalog. One
 * test matches files.txt with the catalog, and the other runs once per book, following each
 * contents entry to the text line it names.
 */
#include "library/catalog.h"
#include "support/integer.h"
#include "support/textfile.h"

#include <QTest>

// The six books that ship with the reader, checked in their sources.
class BundledBooksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filesListNamesCatalogBooks();
    void book_data();
    void book();
};

namespace {

QString sourcePath(const QString& relative) {
    return QStringLiteral(BOOKS_SOURCE_DIR "/") + relative;
}

} // namespace

void BundledBooksTest::filesListNamesCatalogBooks() {
    const QStringList files = loadTextLines(sourcePath(QStringLiteral("files.txt")));
    QCOMPARE(files.size(), 6);
    for (const QString& name : files)
        QVERIFY2(findBookByArchiveName(name), qPrintable(name));
}

void BundledBooksTest::book_data() {
    QTest::addColumn<QString>("base");
    for (const char* base : {"lmoth", "galva", "cindr", "orcsum", "orcwin", "orcnig"})
        QTest::newRow(base) << QString::fromLatin1(base);
}

void BundledBooksTest::book() {
    QFETCH(QString, base);
    const QStringList text = loadTextLines(sourcePath(QStringLiteral("text/%1.txt").arg(base)));
    const QStringList contents =
        loadTextLines(sourcePath(QStringLiteral("contents/%1.txt").arg(base)));
    QVERIFY(text.size() >= 400);
    QVERIFY(contents.size() >= 5);

    for (const QString& entry : contents) {
        const qsizetype separator = entry.indexOf(QLatin1Char('&'));
        // A position above 0 rules out both a missing '&' (-1) and an empty title (0).
        QVERIFY2(separator > 0, qPrintable(entry));
        const QString title = entry.left(separator);
        const int line = toInteger(entry.mid(separator + 1));
        // Line numbers count from 0, since they index the text directly. The range check must come
        // first: a failed QVERIFY2 returns before text[line] is read.
        QVERIFY2(line >= 0 && line < text.size(), qPrintable(entry));
        QVERIFY2(text[line].contains(title), qPrintable(entry + " -> " + text[line]));
    }

    const QString all = text.join(QLatin1Char('\n'));
    // Each book must hold a tab, an accented letter, curly quotes and a long dash somewhere in its
    // text.
    QVERIFY(all.contains(QLatin1Char('\t')));
    for (const QChar c : {u'\u00E9', u'\u201C', u'\u201D', u'\u2014'})
        QVERIFY2(all.contains(c), qPrintable(QString(c)));
}

QTEST_GUILESS_MAIN(BundledBooksTest)
#include "tst_bundledbooks.moc"
