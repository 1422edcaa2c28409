/*
 * Builds small directory trees under a temporary root and checks which paths ReaderPaths derives
 * from them and from the environment. init() gives every test row a new root and points HOME into
 * it, so the expected paths can be spelled out from path(). One table covers the choice between
 * the installed layout and the program directory layout, another the environment variables that
 * move the user's files, and a last test checks that looking up paths creates nothing.
 */
#include "support/readerpaths.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The layout is taken from real directories: an installed prefix or a program directory.
class ReaderPathsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void layoutFromWhatLiesBesideTheProgram_data();
    void layoutFromWhatLiesBesideTheProgram();
    void userFilesFollowTheEnvironment_data();
    void userFilesFollowTheEnvironment();
    void findingMakesNothing();

private:
    // Plain joining keeps a trailing slash, so path("home/") can be put straight in front of a
    // relative name.
    QString path(const QString& name) const { return m_root->path() + QLatin1Char('/') + name; }
    void makeFile(const QString& name) const {
        QVERIFY(QDir().mkpath(QFileInfo(path(name)).absolutePath()));
        writeTestFile(path(name), "galva.zip\r\n");
    }

    std::unique_ptr<QTemporaryDir> m_root;
};

// The environment belongs to the whole process, so values set by an earlier row would still be
// there. Unsetting both XDG variables brings back the defaults below HOME, which the layout test
// expects.
void ReaderPathsTest::init() {
    m_root = std::make_unique<QTemporaryDir>();
    qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}

void ReaderPathsTest::cleanup() {
    m_root.reset();
}

void ReaderPathsTest::layoutFromWhatLiesBesideTheProgram_data() {
    QTest::addColumn<QString>("fileMade");
    QTest::addColumn<bool>("installed");
    QTest::newRow("files list in share") << "usr/share/brindlow/books/files.txt" << true;
    // The data folder decides, so a files list missing from it is reported where it belongs.
    QTest::newRow("share without a files list") << "usr/share/brindlow/books/galva.zip" << true;
    QTest::newRow("books beside the program") << "usr/bin/books/files.txt" << false;
    // A share folder counts only under this program's own name; otherwise the program directory
    // layout applies.
    QTest::newRow("files list of another program") << "usr/share/other/books/files.txt" << false;
}

void ReaderPathsTest::layoutFromWhatLiesBesideTheProgram() {
    QFETCH(QString, fileMade);
    QFETCH(bool, installed);
    makeFile(fileMade);
    // The rows that put their file under usr/share have not made this folder yet; for the others
    // mkpath succeeds on the existing one.
    QVERIFY(QDir().mkpath(path(QStringLiteral("usr/bin"))));
    const ReaderPaths paths = ReaderPaths::find(path(QStringLiteral("usr/bin")));
    const QString home = path(QStringLiteral("home/"));
    if (installed) {
        const QString data = path(QStringLiteral("usr/share/brindlow/"));
        QCOMPARE(paths.booksDirectory, data + "books/");
        QCOMPARE(paths.helpFile, data + "brindlow.hlp");
        QCOMPARE(paths.helpViewer, path(QStringLiteral("usr/libexec/brindlow/brindlow-help")));
        QCOMPARE(paths.bookmarkDirectory, home + ".local/share/brindlow/books/");
        QCOMPARE(paths.settingsFile, home + ".config/brindlow/brindlow.ini");
        QCOMPARE(paths.missingDirectory, MissingDirectory::Make);
    } else {
        const QString program = path(QStringLiteral("usr/bin/"));
        QCOMPARE(paths.booksDirectory, program + "books/");
        // Here the bookmarks lie with the books, whereas the installed layout keeps them apart,
        // under the user's home.
        QCOMPARE(paths.bookmarkDirectory, program + "books/");
        QCOMPARE(paths.helpFile, program + "brindlow.hlp");
        QCOMPARE(paths.helpViewer, program + "brindlow-help");
        QCOMPARE(paths.settingsFile, program + "brindlow.ini");
        QCOMPARE(paths.missingDirectory, MissingDirectory::Refuse);
    }
}

// HOME in the expected texts is a placeholder. Qt Test calls this function before init(), so the
// temporary root does not exist yet and path() cannot be used here; the test puts the real folder
// in.
void ReaderPathsTest::userFilesFollowTheEnvironment_data() {
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("bookmarkDirectory");
    QTest::newRow("set") << QByteArray("/cfg") << QByteArray("/data")
                         << "/cfg/brindlow/brindlow.ini"
                         << "/data/brindlow/books/";
    // A relative value counts as unset, so both paths fall back to the defaults below HOME.
    QTest::newRow("relative, so ignored")
        << QByteArray("cfg") << QByteArray("data") << "HOME/.config/brindlow/brindlow.ini"
        << "HOME/.local/share/brindlow/books/";
}

void ReaderPathsTest::userFilesFollowTheEnvironment() {
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, settingsFile);
    QFETCH(QString, bookmarkDirectory);
    qputenv("XDG_CONFIG_HOME", configHome);
    qputenv("XDG_DATA_HOME", dataHome);
    const ReaderPaths paths = ReaderPaths::installed(path(QStringLiteral("usr")));
    const QString home = path(QStringLiteral("home"));
    QCOMPARE(paths.settingsFile, settingsFile.replace(QStringLiteral("HOME"), home));
    QCOMPARE(paths.bookmarkDirectory, bookmarkDirectory.replace(QStringLiteral("HOME"), home));
}

void ReaderPathsTest::findingMakesNothing() {
    makeFile(QStringLiteral("usr/share/brindlow/books/files.txt"));
    // The listing covers the top level of the root, where so far only usr exists; a home folder
    // made by the lookup would appear beside it.
    const QStringList before =
        QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ReaderPaths::find(path(QStringLiteral("usr/bin")));
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

QTEST_GUILESS_MAIN(ReaderPathsTest)
#include "tst_readerpaths.moc"
