/*
 * Checks reading text files into lines and writing lines back, first on bytes in memory and then
 * on real files. Splitting accepts several kinds of line break and joining writes only CR LF, both
 * in Windows-1252, so a load followed by a save may change the breaks but no other byte. The
 * failure tests make files that cannot be read or replaced, and compare the raised message as well
 * as what is left on disk.
 */
#include "support/raisederror.h"
#include "support/testfiles.h"
#include "support/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TextFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
    void loadsWholeFile();
    void unreadableFileRaisesCannotOpen_data();
    void unreadableFileRaisesCannotOpen();
    void missingFileRaisesCannotOpen();
    void readsSideFileUpToItsLimit();
    void joinsLinesInCodePage_data();
    void joinsLinesInCodePage();
    void savesWholeFileInPlace();
    void unwritableFileRaisesCannotCreate_data();
    void unwritableFileRaisesCannotCreate();

private:
    // Shared by the tests of this class, which use different file names in it. Tests that change
    // permissions or list a folder make a directory of their own.
    QTemporaryDir m_dir;
};

void TextFileTest::splitsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    // CR LF is one break only in that order. Here LF ends "a", CR ends an empty line, and "b"
    // follows.
    QTest::newRow("LF then CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("blank lines kept") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    // A break ends a line and does not start another, so a single one gives one empty line, not
    // two.
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
    // The length is given because QByteArray would otherwise stop at the NUL itself, and the
    // splitting would not be tested.
    QTest::newRow("NUL ends the text") << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b"};
    QTest::newRow("NUL first") << QByteArray("\0a", 2) << QStringList();
    QTest::newRow("blanks kept") << QByteArray(" galva.zip \n") << QStringList{" galva.zip "};
    // The bytes 93, 94 and 97 are control characters in Latin-1, so this row fails if the text is
    // decoded as that.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x93quoted\x94 \x97 end")
                                  << QStringList{
                                         QStringLiteral("caf\u00E9 \u201Cquoted\u201D \u2014 end")};
}

void TextFileTest::splitsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(splitTextLines(bytes), lines);
}

void TextFileTest::loadsWholeFile() {
    const QString path = m_dir.filePath(QStringLiteral("files.txt"));
    // Three kinds of break in one file; the lone CR at the end must not add a fourth line.
    writeTestFile(path, "galva.zip\r\nlmoth.zip\ncindr.zip\r");
    QCOMPARE(loadTextLines(path), (QStringList{"galva.zip", "lmoth.zip", "cindr.zip"}));
}

void TextFileTest::unreadableFileRaisesCannotOpen_data() {
    addUnreadableFileRows();
}

// Such a file reads as one that cannot be opened, at once and without taking its size in memory.
void TextFileTest::unreadableFileRaisesCannotOpen() {
    QFETCH(UnreadableFile, kind);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("galva.txt"));
    makeUnreadableFile(path, kind);
    QVERIFY(!readWholeFile(path));
    QVERIFY(isUnreadableSideFile(path));
    QCOMPARE(errorOf([&] { loadTextLines(path); }), QStringLiteral("Cannot open file ") + path);
}

// A missing file raises the same message as an unreadable one. Only isUnreadableSideFile tells
// them apart: false here, true for a file that exists but cannot be read.
void TextFileTest::missingFileRaisesCannotOpen() {
    const QString path = m_dir.filePath(QStringLiteral("nothing.txt"));
    QVERIFY(!readWholeFile(path));
    QVERIFY(!isUnreadableSideFile(path));
    QCOMPARE(errorOf([&] { loadTextLines(path); }), QStringLiteral("Cannot open file ") + path);
}

void TextFileTest::readsSideFileUpToItsLimit() {
    const QString path = m_dir.filePath(QStringLiteral("largest.bmk"));
    QFile largest(path);
    // Seeking ahead and writing the last two bytes gives a file of exactly kLargestSideFile bytes
    // without filling a buffer of that size. The limit is inclusive, so this file must still be
    // read whole.
    QVERIFY(largest.open(QIODevice::WriteOnly) && largest.seek(kLargestSideFile - 2));
    QCOMPARE(largest.write("\r\n"), 2);
    // Closing flushes the buffered bytes, which the read below relies on.
    largest.close();
    const std::optional<QByteArray> bytes = readWholeFile(path);
    QVERIFY(bytes);
    QCOMPARE(bytes->size(), kLargestSideFile);
    QVERIFY(bytes->endsWith("\0\r\n"));
    QVERIFY(!isUnreadableSideFile(path));
}

void TextFileTest::joinsLinesInCodePage_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("none") << QStringList() << QByteArray();
    QTest::newRow("CR LF after the last line too")
        << QStringList{";250", "120;Start"} << QByteArray(";250\r\n120;Start\r\n");
    QTest::newRow("empty lines") << QStringList{"", ""} << QByteArray("\r\n\r\n");
    // U+0081 has no character in Windows-1252 and is written as the byte 81, which is what lets
    // such a byte survive a load and save.
    QTest::newRow("Windows-1252") << QStringList{QStringLiteral(
                                         "caf\u00E9 \u201Cquoted\u201D \u20AC\u0081")}
                                  << QByteArray("caf\xE9 \x93quoted\x94 \x80\x81\r\n");
    // One question mark stands for one character, not for one QChar: the last one is a surrogate
    // pair in the QString and still becomes a single "?".
    QTest::newRow("missing from the code page")
        << QStringList{QStringLiteral("\u6F22 \u0100 \U0001F600!")} << QByteArray("? ? ?!\r\n");
}

void TextFileTest::joinsLinesInCodePage() {
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(joinTextLines(lines), bytes);
}

// Every byte survives reading and writing back; only the line breaks become CR LF.
void TextFileTest::savesWholeFileInPlace() {
    QByteArray every;
    // NUL is left out because it would end the text, CR and LF because they would split the line;
    // the other 253 values form one line.
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n')
            every.append(static_cast<char>(byte));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("galva.bmk"));
    writeTestFile(path, every + "\n;1\nlonger old content that the new one does not reach\n");

    // Keeps two of the three lines, so the new content is shorter than the old and any remaining
    // tail would show in the comparison.
    saveTextLines(path, loadTextLines(path).mid(0, 2));
    QCOMPARE(testFileBytes(path).value_or("<no file>"), every + "\r\n;1\r\n");
    // The temporary file has taken the file's place; nothing else is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"galva.bmk"});
}

void TextFileTest::unwritableFileRaisesCannotCreate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<bool>("readOnlyDirectory");
    // Renaming over a file needs write permission on its directory, not on the file, so the save
    // must respect the file's own permission to fail here.
    QTest::newRow("read-only file") << "books/galva.bmk" << true << false;
    QTest::newRow("read-only directory") << "books/galva.bmk" << false << true;
    QTest::newRow("missing directory") << "nobooks/galva.bmk" << false << false;
    // The target name is already taken by a folder.
    QTest::newRow("a directory") << "books/folder.bmk" << false << false;
}

// The file keeps its content, and no temporary file is left, whoever runs the test.
void TextFileTest::unwritableFileRaisesCannotCreate() {
    QFETCH(QString, name);
    QFETCH(bool, readOnlyFile);
    QFETCH(bool, readOnlyDirectory);
    QTemporaryDir root;
    // Makes books and, inside it, the folder that one row uses as its target.
    QDir(root.path()).mkpath(QStringLiteral("books/folder.bmk"));
    const QString books = root.filePath(QStringLiteral("books"));
    const QString existing = root.filePath(QStringLiteral("books/galva.bmk"));
    writeTestFile(existing, ";7\r\n");
    // No write permission, but the owner's execute bit stays so that the directory can still be
    // entered.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ExeOwner;
    if (readOnlyFile)
        QVERIFY(QFile::setPermissions(existing, QFileDevice::ReadOwner));
    if (readOnlyDirectory)
        QVERIFY(QFile::setPermissions(books, readOnly));

    const QString path = root.filePath(name);
    QCOMPARE(errorOf([&] { saveTextLines(path, {QStringLiteral(";250")}); }),
             QStringLiteral("Cannot create file ") + path);
    // Gives the directory its write permission back, without which the temporary root could not be
    // removed at the end.
    QFile::setPermissions(books, readOnly | QFileDevice::WriteOwner);
    QCOMPARE(testFileBytes(existing).value_or("<no file>"), QByteArray(";7\r\n"));
    // Only files are listed, so folder.bmk does not appear although it is there.
    QCOMPARE(QDir(books).entryList(QDir::Files | QDir::Hidden), QStringList{"galva.bmk"});
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
