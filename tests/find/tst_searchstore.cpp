// The user's store of the search options and history, in the user's configuration directory.
#include "find/searchstore.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Case sensitivity is on here, while the unreadable store test expects it off after loading, so
// saved values can be told from defaults.
SearchOptions chosenOptions() {
    SearchOptions options;
    options.text = QStringLiteral("lantern");
    options.caseSensitive = true;
    options.direction = SearchDirection::Backward;
    return options;
}

} // namespace

class SearchStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void keepsOptionsAndHistory();
    void unreadableStoreKeepsDefaultsAndIsNotWritten_data();
    void unreadableStoreKeepsDefaultsAndIsNotWritten();

private:
    // Has to match the place the store uses below XDG_CONFIG_HOME; keepsOptionsAndHistory()
    // confirms it by looking for the file.
    QString storePath() const {
        return m_configHome.filePath(QStringLiteral("Brindlow/search.ini"));
    }

    QTemporaryDir m_configHome;
};

void SearchStoreTest::initTestCase() {
    QVERIFY(m_configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
}

// Removes the whole directory, not just the file, because the unreadable store test creates it
// with mkdir(), which fails if it already exists.
void SearchStoreTest::init() {
    QDir(m_configHome.filePath(QStringLiteral("Brindlow"))).removeRecursively();
}

void SearchStoreTest::keepsOptionsAndHistory() {
    searchstore::saveOptions(chosenOptions());
    // Saved after the options and before they are loaded, so a history save that wiped the options
    // would be noticed.
    searchstore::saveHistory({QStringLiteral("lantern"), QStringLiteral("harbour")});
    QVERIFY(QFileInfo(storePath()).isFile());
    const SearchOptions options = searchstore::loadOptions();
    QCOMPARE(options.text, QStringLiteral("lantern"));
    QCOMPARE(options.caseSensitive, true);
    QCOMPARE(options.direction, SearchDirection::Backward);
    QCOMPARE(searchstore::loadHistory(), (QStringList{"lantern", "harbour"}));
}

void SearchStoreTest::unreadableStoreKeepsDefaultsAndIsNotWritten_data() {
    addUnreadableFileRows();
}

// A pipe in the store's place would freeze the find dialog; a huge file would be read whole.
void SearchStoreTest::unreadableStoreKeepsDefaultsAndIsNotWritten() {
    QFETCH(UnreadableFile, kind);
    const QString path = storePath();
    QVERIFY(QDir(m_configHome.path()).mkdir(QStringLiteral("Brindlow")));
    makeUnreadableFile(path, kind);
    // Taken before the first load, so a change made by loading or by saving shows up in the
    // comparison below.
    const QString before = fileState(path);

    QCOMPARE(searchstore::loadOptions().text, QString());
    QCOMPARE(searchstore::loadHistory(), QStringList());
    searchstore::saveOptions(chosenOptions());
    searchstore::saveHistory({QStringLiteral("lantern")});
    // True was passed to saveOptions() just above, so false here shows that the save had no
    // effect.
    QCOMPARE(searchstore::loadOptions().caseSensitive, false);
    QCOMPARE(searchstore::loadHistory(), QStringList());
    QCOMPARE(fileState(path), before);
    // Hidden and system entries are listed too, so that a leftover temporary file is noticed and a
    // pipe is counted.
    QCOMPARE(QDir(m_configHome.filePath(QStringLiteral("Brindlow")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"search.ini"});
}

QTEST_GUILESS_MAIN(SearchStoreTest)
#include "tst_searchstore.moc"
