#include "support/readererror.h"
#include "support/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
    void loadsWholeFile();
    void unreadableFileRaisesCannotOpen_data();
    void unreadableFileRaisesCannotOpen();

private:
    QTemporaryDir m_dir;
};

void TestTextFile::splitsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF then CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("blank lines kept") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("NUL ends the text") << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b"};
    QTest::newRow("NUL first") << QByteArray("\0a", 2) << QStringList();
    QTest::newRow("blanks kept") << QByteArray(" galva.zip \n") << QStringList{" galva.zip "};
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x93quoted\x94 \x97 end")
                                  << QStringList{
                                         QStringLiteral("caf\u00E9 \u201Cquoted\u201D \u2014 end")};
}

void TestTextFile::splitsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(splitTextLines(bytes), lines);
}

void TestTextFile::loadsWholeFile() {
    const QString path = m_dir.filePath(QStringLiteral("files.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("galva.zip\r\nlmoth.zip\ncindr.zip\r");
    file.close();
    QCOMPARE(loadTextLines(path), (QStringList{"galva.zip", "lmoth.zip", "cindr.zip"}));
}

void TestTextFile::unreadableFileRaisesCannotOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "nothing.txt";
    QTest::newRow("directory") << "folder.txt";
}

void TestTextFile::unreadableFileRaisesCannotOpen() {
    QFETCH(QString, name);
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.txt"));
    const QString path = m_dir.filePath(name);
    try {
        loadTextLines(path);
        QFAIL("no error raised");
    } catch (const ReaderError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file ") + path);
    }
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
