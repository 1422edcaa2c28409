/*
 * Checks reading and writing typed settings (flags, colours, fonts) in a file on disk. Each test
 * function, and each data row, gets its own temporary directory; tests put bytes in the file, call
 * a store on that path, and compare the returned values, the raised errors or the bytes left
 * behind. Stores are made afresh from the path where needed, so a value passes between them
 * through the file alone. The later tests cover files that cannot be read or written, where a
 * failing write must leave what was there.
 */
#include "prefs/settingsstore.h"
#include "support/raisederror.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The settings file on disk: one value read or written at a time, everything else kept.
class SettingsStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void missingFileGivesDefaults();
    void readsFlags_data();
    void readsFlags();
    void badColorRaisesConversionError();
    void badFontFieldRaisesAfterEarlierFields();
    void firstWritesCreateTheFile();
    void writesKeepHandEditedLines();
    void eachWriteReplacesOnlyItsKey();
    void fontRoundTrip();
    void unwritableFileFails_data();
    void unwritableFileFails();
    void unreadableFileReadsAsAbsentAndIsNotWritten_data();
    void unreadableFileReadsAsAbsentAndIsNotWritten();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("brindlow.ini")); }
    // A new store on each call, at 96 dots per inch, the resolution behind the pixel sizes
    // expected here: 12 points are 16 pixels.
    SettingsStore store() const { return SettingsStore(filePath(), 96); }
    void writeFile(const QByteArray& bytes) const;
    QByteArray fileBytes() const;

    // Replaced by init() and reset by cleanup(), which Qt Test calls around each test function and
    // data row. Destroying the object deletes the directory with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SettingsStoreTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void SettingsStoreTest::cleanup() {
    m_dir.reset();
}

void SettingsStoreTest::writeFile(const QByteArray& bytes) const {
    writeTestFile(filePath(), bytes);
}

QByteArray SettingsStoreTest::fileBytes() const {
    // The marker makes a missing file differ from an empty one in the comparisons.
    return testFileBytes(filePath()).value_or("<no file>");
}

void SettingsStoreTest::missingFileGivesDefaults() {
    const SettingsStore settings = store();
    QCOMPARE(settings.readBool(u"defcol", true), true);
    QCOMPARE(settings.readBool(u"defcol", false), false);
    QCOMPARE(settings.readColor(u"contents", 16753994), 16753994u);
    TextFont font{QStringLiteral("Courier New"), 13, 0};
    settings.readFont(u"font", font);
    QCOMPARE(font, (TextFont{QStringLiteral("Courier New"), 13, 0}));
    // Reading must not create the file as a side effect.
    QVERIFY(!QFileInfo::exists(filePath()));
}

// The reads use true as the default, so a false result has to come from the file. Zero is accepted
// in decimal and hexadecimal; a value that is no number, an empty one and a missing key give the
// default.
void SettingsStoreTest::readsFlags_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("0") << QByteArray("defcol=0") << false;
    QTest::newRow("0x0") << QByteArray("defcol=0x0") << false;
    QTest::newRow("1") << QByteArray("defcol=1") << true;
    QTest::newRow("2") << QByteArray("defcol=2") << true;
    QTest::newRow("yes: the default") << QByteArray("defcol=yes") << true;
    QTest::newRow("empty: the default") << QByteArray("defcol=") << true;
    QTest::newRow("blanks around =") << QByteArray("DefCol = 0 ") << false;
    QTest::newRow("absent: the default") << QByteArray("deffont=0") << true;
}

void SettingsStoreTest::readsFlags() {
    QFETCH(QByteArray, text);
    QFETCH(bool, value);
    writeFile("[options]\r\n" + text + "\r\n");
    QCOMPARE(store().readBool(u"defcol", true), value);
}

// Colours are stricter than flags: an empty value is an error here, not a request for the default.
// The message quotes the text as it was read.
void SettingsStoreTest::badColorRaisesConversionError() {
    writeFile("[options]\r\ncontents=\r\ntext=light blue\r\n");
    QCOMPARE(errorOf([this] { store().readColor(u"contents", 1); }),
             "'' is not a valid integer value");
    QCOMPARE(errorOf([this] { store().readColor(u"text", 1); }),
             "'light blue' is not a valid integer value");
}

void SettingsStoreTest::badFontFieldRaisesAfterEarlierFields() {
    writeFile("[options]\nfont=Arial,12,clRed,x,0,0,0\n");
    // Starts out bold, so the expected font without styles shows that the old styles are cleared
    // before the bold field fails.
    TextFont font{QStringLiteral("Courier New"), 13, 0, true};
    QCOMPARE(errorOf([&] { store().readFont(u"font", font); }), "'x' is not a valid integer value");
    // The fields before the bad one are kept: 12 points became 16 pixels, and clRed is 255.
    QCOMPARE(font, (TextFont{QStringLiteral("Arial"), 16, 255}));
}

// "Def&ault colors" on a fresh install would write these three keys in this order.
void SettingsStoreTest::firstWritesCreateTheFile() {
    // New keys are appended in the order of the calls. These two colours have no name, so they are
    // written as a dollar sign and eight hexadecimal digits: 16753994 is 00FFA54A.
    const SettingsStore settings = store();
    settings.writeBool(u"defcol", true);
    settings.writeColor(u"contents", 16753994);
    settings.writeColor(u"text", 16770764);
    QCOMPARE(fileBytes(),
             QByteArray("[options]\r\ndefcol=1\r\ncontents=$00FFA54A\r\ntext=$00FFE6CC\r\n"));
}

void SettingsStoreTest::writesKeepHandEditedLines() {
    writeFile("; Brindlow settings, edited by hand\n"
              "[Window]\n"
              "contents=clRed\n"
              "\n"
              "[OPTIONS]\n"
              "  Contents = clLime  \n"
              "; the text colour\n"
              "extra line\n"
              "\n"
              "[Other]\n"
              "font=kept\n");
    const SettingsStore settings = store();
    // White has a name and is written as clWhite. The key found in [OPTIONS] keeps its capital C
    // but loses its blanks, and the equal key in [Window] is left alone.
    settings.writeColor(u"contents", 0xFFFFFF);
    // The file has no deffont yet, so it is added after "extra line", the last line of the section
    // that is not blank.
    settings.writeBool(u"deffont", false);
    QCOMPARE(fileBytes(), QByteArray("; Brindlow settings, edited by hand\r\n"
                                     "[Window]\r\n"
                                     "contents=clRed\r\n"
                                     "\r\n"
                                     "[OPTIONS]\r\n"
                                     "Contents=clWhite\r\n"
                                     "; the text colour\r\n"
                                     "extra line\r\n"
                                     "deffont=0\r\n"
                                     "\r\n"
                                     "[Other]\r\n"
                                     "font=kept\r\n"));
}

// Two copies of the reader share the file: each write replaces only its own key.
void SettingsStoreTest::eachWriteReplacesOnlyItsKey() {
    const SettingsStore first = store();
    const SettingsStore second = store();
    first.writeColor(u"contents", 255);
    second.writeColor(u"text", 0);
    // The first store writes again after the second one has added text. If it wrote from a copy
    // remembered since its first write, the text key would be lost.
    first.writeColor(u"contents", 128);
    QCOMPARE(first.readColor(u"text", 1), 0u);
    QCOMPARE(second.readColor(u"contents", 1), 128u);
    // The last value written wins: 128 is a half-bright red, named clMaroon.
    QCOMPARE(fileBytes(), QByteArray("[options]\r\ncontents=clMaroon\r\ntext=clBlack\r\n"));
}

void SettingsStoreTest::fontRoundTrip() {
    const TextFont written{
        QStringLiteral("Liberation Serif"), 19, 0x563412, true, false, true, false};
    store().writeFont(u"font", written);
    // The file holds points, not pixels: 19 pixels are 14.25 points, written as 14, and reading
    // turns 14 points into 18.67, so 19 again. The four flags are bold, italic, underline and
    // strike-out.
    QCOMPARE(fileBytes(),
             QByteArray("[options]\r\nfont=Liberation Serif,14,$00563412,1,0,1,0\r\n"));
    TextFont read;
    store().readFont(u"font", read);
    QCOMPARE(read, written);
}

void SettingsStoreTest::unwritableFileFails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QByteArray>("bytes");
    // The bytes column matters just for this row, which checks that the old contents survive; the
    // other two have no file to compare.
    QTest::newRow("read-only file")
        << "brindlow.ini" << true << QByteArray("[options]\r\ndefcol=1\r\n");
    QTest::newRow("directory in its place") << "brindlow.ini" << false << QByteArray();
    QTest::newRow("missing directory") << "missing/brindlow.ini" << false << QByteArray();
}

void SettingsStoreTest::unwritableFileFails() {
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath(name);
    // The name tells the last two rows apart: without a slash a directory is made where the file
    // should be, with a slash the parent directory is left missing.
    if (readOnly) {
        writeFile(bytes);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
    } else if (!name.contains(u'/')) {
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    }
    const SettingsStore settings(path, 96);
    const QString expected = QStringLiteral("Unable to write to %1").arg(path);
    QCOMPARE(errorOf([&] { settings.writeBool(u"defcol", false); }), expected);
    QCOMPARE(errorOf([&] { settings.writeColor(u"text", 0); }), expected);
    QCOMPARE(errorOf([&] { settings.writeFont(u"font", TextFont{}); }), expected);
    if (readOnly) {
        QCOMPARE(fileBytes(), bytes);
        // The file can still be read: the default passed is false, so true must come from its
        // defcol=1.
        QCOMPARE(settings.readBool(u"defcol", false), true);
    } else {
        // A failed write must not leave a new file behind.
        QVERIFY(!QFileInfo(path).isFile());
    }
}

void SettingsStoreTest::unreadableFileReadsAsAbsentAndIsNotWritten_data() {
    // The shared helper supplies the rows, so the kinds of unreadable file are defined in one
    // place.
    addUnreadableFileRows();
}

// Reading would freeze the window or fill the memory: the defaults apply, and a write is refused
// rather than losing the lines of a file it could not read.
void SettingsStoreTest::unreadableFileReadsAsAbsentAndIsNotWritten() {
    QFETCH(UnreadableFile, kind);
    const QString path = filePath();
    makeUnreadableFile(path, kind);
    // The state is recorded before the store touches the file and compared at the end, after the
    // reads and the refused writes.
    const QString before = fileState(path);

    const SettingsStore settings = store();
    QCOMPARE(settings.readBool(u"defcol", true), true);
    QCOMPARE(settings.readColor(u"contents", 16753994), 16753994u);
    const QString expected = QStringLiteral("Unable to write to %1").arg(path);
    QCOMPARE(errorOf([&] { settings.writeBool(u"defcol", false); }), expected);
    QCOMPARE(errorOf([&] { settings.writeColor(u"text", 0); }), expected);

    QCOMPARE(fileState(path), before);
    // Hidden and system entries are listed too, so a temporary file left by a refused write would
    // be noticed.
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"brindlow.ini"});
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
