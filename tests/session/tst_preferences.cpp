/*
 * Checks a Preferences object against a settings file in a fresh temporary directory. ChangeLog
 * turns signals into "key=value" texts and valuesOf() gives the held values in the same form, so
 * one list of expected changes can be compared with both. A test writes the file if it needs one,
 * builds the object on a new store, attaches the log, and then applies the stored values or calls
 * setters; a change made before the log exists would go unrecorded.
 */
#include "prefs/colortext.h"
#include "session/preferences.h"
#include "support/raisederror.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Fonts hold their height in pixels while the settings text gives points, so the conversion needs
// this resolution: 16 pixels * 72 / 96 = 12 points.
constexpr int kPixelsPerInch = 96;

// Every change a Preferences object signals, as "key=value" in the settings file's texts.
class ChangeLog {
public:
    // m_context is the receiver of every connection, so they all end with the log. The slots reach
    // the log through its address; the QObject member rules out a copy that would leave that
    // address behind.
    explicit ChangeLog(const Preferences& preferences) {
        const auto record = [this](const char* name, const QString& value) {
            m_entries.append(QLatin1String(name) + u'=' + value);
        };
        QObject::connect(&preferences, &Preferences::defaultColorsInUseChanged, &m_context,
                         [=](bool inUse) { record("defcol", flagText(inUse)); });
        QObject::connect(&preferences, &Preferences::defaultFontInUseChanged, &m_context,
                         [=](bool inUse) { record("deffont", flagText(inUse)); });
        QObject::connect(&preferences, &Preferences::contentsColorChanged, &m_context,
                         [=](std::uint32_t color) { record("contents", colorText(color)); });
        QObject::connect(&preferences, &Preferences::textBackgroundChanged, &m_context,
                         [=](std::uint32_t color) { record("text", colorText(color)); });
        QObject::connect(&preferences, &Preferences::splitterColorChanged, &m_context,
                         [=](std::uint32_t color) { record("splitter", colorText(color)); });
        QObject::connect(
            &preferences, &Preferences::fontChanged, &m_context,
            [=](const TextFont& font) { record("font", fontText(font, kPixelsPerInch)); });
    }

    const QStringList& entries() const { return m_entries; }

    static QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

private:
    QObject m_context;
    QStringList m_entries;
};

// What the object holds, in the same texts and the start-up order.
QStringList valuesOf(const Preferences& preferences) {
    return {"defcol=" + ChangeLog::flagText(preferences.defaultColorsInUse()),
            "deffont=" + ChangeLog::flagText(preferences.defaultFontInUse()),
            "contents=" + colorText(preferences.contentsColor()),
            "text=" + colorText(preferences.textBackground()),
            "splitter=" + colorText(preferences.splitterColor()),
            "font=" + fontText(preferences.font(), kPixelsPerInch)};
}

// Valid for a store at 96 dots per inch, where the built-in height of 13 pixels gives 13 * 72 / 96
// = 9.75, written as 10 points.
const QStringList kBuiltInValues{"defcol=1",           "deffont=1",
                                 "contents=$00FFA54A", "text=$00FFE6CC",
                                 "splitter=$00FFA54A", "font=Courier New,10,clBlack,0,0,0,0"};

enum class Setter { DefaultFont, Font, DefaultColors, Contents, Text };

// Each value differs from the built-in one, so a fresh object has a change to signal. In the
// file's texts 255 is clRed and 65535 is clYellow, as the lowest byte is red and the next one
// green.
void set(Preferences& preferences, Setter setter) {
    switch (setter) {
    case Setter::DefaultFont:
        return preferences.setDefaultFontInUse(false);
    case Setter::Font:
        return preferences.setFont({.family = QStringLiteral("Arial"), .pixelHeight = 16});
    case Setter::DefaultColors:
        return preferences.setDefaultColorsInUse(false);
    case Setter::Contents:
        return preferences.setContentsColor(255);
    case Setter::Text:
        return preferences.setTextBackground(65535);
    }
}

} // namespace

// Lets QtTest keep a Setter in a data column. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Setter)

// The preferences on their own: the values they start with, start-up from the settings file, and
// the setters, each signalling its change and writing its key.
class PreferencesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsWithBuiltInValues_data();
    void startsWithBuiltInValues();
    void appliesStoredPreferencesInOrder_data();
    void appliesStoredPreferencesInOrder();
    void settersSignalThenWriteTheirKeys();
    void unchangedValueIsWrittenAgain();
    void failedWriteKeepsTheChange_data();
    void failedWriteKeepsTheChange();
    void storedFontGoesIntoTheCallersFont();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("brindlow.ini")); }
    QByteArray fileBytes() const { return testFileBytes(filePath()).value_or("<no file>"); }
    SettingsStore store(int pixelsPerInch = kPixelsPerInch) const {
        return SettingsStore(filePath(), pixelsPerInch);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before every test function and every data row, so no row sees a file left by
// another.
void PreferencesTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void PreferencesTest::cleanup() {
    m_dir.reset();
}

// Pixels are points * resolution / 72: 10 * 96 / 72 = 13.3 gives 13, and 10 * 144 / 72 gives 20.
void PreferencesTest::startsWithBuiltInValues_data() {
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("pixelHeight");
    QTest::newRow("96 dots per inch") << 96 << 13;
    QTest::newRow("144 dots per inch") << 144 << 20;
}

// Ten points at the store's resolution; reading no file changes nothing and creates none.
void PreferencesTest::startsWithBuiltInValues() {
    QFETCH(int, pixelsPerInch);
    QFETCH(int, pixelHeight);
    Preferences preferences(store(pixelsPerInch));
    const TextFont builtIn{.family = QStringLiteral("Courier New"), .pixelHeight = pixelHeight};
    QCOMPARE(preferences.font(), builtIn);
    QCOMPARE(preferences.builtInFont(), builtIn);
    const ChangeLog log(preferences);
    preferences.applyStoredPreferences();
    QCOMPARE(log.entries(), QStringList());
    QCOMPARE(preferences.font(), builtIn);
    QCOMPARE(fileBytes(), QByteArray("<no file>"));
}

void PreferencesTest::appliesStoredPreferencesInOrder_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("error");

    // The order of keys in the file has no effect: the values are applied as flags, contents,
    // text, splitter, font. The splitter takes the contents colour, yet its turn comes after the
    // text colour.
    QTest::newRow("every key, in the file's order backwards")
        << QByteArray("[options]\r\nfont=Arial,12,clRed,1,0,0,0\r\ntext=clYellow\r\n"
                      "contents=clWhite\r\ndeffont=0\r\ndefcol=0\r\n")
        << QStringList{"defcol=0",      "deffont=0",        "contents=clWhite",
                       "text=clYellow", "splitter=clWhite", "font=Arial,12,clRed,1,0,0,0"}
        << QString();
    // 16770764 is $00FFE6CC in decimal, so another spelling of the same colour counts as no
    // change.
    QTest::newRow("the built-in values: no change")
        << QByteArray("[options]\r\ndefcol=1\r\ndeffont=1\r\ncontents=$00FFA54A\r\n"
                      "text=16770764\r\nfont=Courier New,10,clBlack,0,0,0,0\r\n")
        << QStringList() << QString();
    // A key with an empty value is an error, unlike a missing key such as deffont. The flag
    // applied before it stays, and text=clRed is not reached.
    QTest::newRow("bad contents colour: the flags only")
        << QByteArray("[options]\r\ndefcol=0\r\ncontents=\r\ntext=clRed\r\n")
        << QStringList{"defcol=0"} << "'' is not a valid integer value";
    // The failure comes before the splitter's turn, so it keeps $00FFA54A although the contents
    // colour is already clWhite. The font is not applied either.
    QTest::newRow("bad text colour: the splitter stays")
        << QByteArray(
               "[options]\r\ncontents=clWhite\r\ntext=pale\r\nfont=Arial,12,clRed,1,0,0,0\r\n")
        << QStringList{"contents=clWhite"} << "'pale' is not a valid integer value";
    // The font is filled field by field: family, size, colour and the first style flag are taken,
    // the flags from x on stay 0, and this partial font is signalled before the error reaches the
    // caller.
    QTest::newRow("bad font style: the fields before it")
        << QByteArray("[options]\r\nfont=Arial,12,clRed,1,x,0,0\r\n")
        << QStringList{"font=Arial,12,clRed,1,0,0,0"} << "'x' is not a valid integer value";
}

// Each value is applied and signalled as it is read; a bad one ends the reading. Nothing is
// written.
void PreferencesTest::appliesStoredPreferencesInOrder() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, changes);
    QFETCH(QString, error);
    writeTestFile(filePath(), file);
    Preferences preferences(store());
    const ChangeLog log(preferences);
    QCOMPARE(errorOf([&] { preferences.applyStoredPreferences(); }), error);
    QCOMPARE(log.entries(), changes);

    QStringList values = kBuiltInValues;
    // Lays each change over the built-in entry with its key: "contents=clWhite" gives the search
    // text "contents=", whose '=' makes the key match as a whole. Every changed key has to occur
    // in kBuiltInValues.
    for (const QString& change : changes) {
        const QString key = change.section(u'=', 0, 0) + u'=';
        *std::find_if(values.begin(), values.end(),
                      [&](const QString& value) { return value.startsWith(key); }) = change;
    }
    QCOMPARE(valuesOf(preferences), values);
    QCOMPARE(fileBytes(), file);
}

// A command's steps in its order: the screen changes, then the key is written, each on its own.
void PreferencesTest::settersSignalThenWriteTheirKeys() {
    Preferences preferences(store());
    // Filled by slots that read the file while a signal is being delivered, so it shows what was
    // on disk before the setter wrote its own key.
    QStringList fileAtEachChange;
    connect(&preferences, &Preferences::fontChanged, this,
            [&] { fileAtEachChange.append(QString::fromLatin1(fileBytes())); });
    connect(&preferences, &Preferences::textBackgroundChanged, this,
            [&] { fileAtEachChange.append(QString::fromLatin1(fileBytes())); });
    const ChangeLog log(preferences);
    for (const Setter setter :
         {Setter::DefaultFont, Setter::Font, Setter::DefaultColors, Setter::Contents, Setter::Text})
        set(preferences, setter);

    QCOMPARE(log.entries(), (QStringList{"deffont=0", "font=Arial,12,clBlack,0,0,0,0", "defcol=0",
                                         "contents=clRed", "splitter=clRed", "text=clYellow"}));
    // During fontChanged the font key is still absent, and during textBackgroundChanged the text
    // key is. The contents setter signalled the splitter too, but wrote no key for it.
    QCOMPARE(fileAtEachChange,
             (QStringList{"[options]\r\ndeffont=0\r\n",
                          "[options]\r\ndeffont=0\r\nfont=Arial,12,clBlack,0,0,0,0\r\n"
                          "defcol=0\r\ncontents=clRed\r\n"}));
    QCOMPARE(fileBytes(), QByteArray("[options]\r\ndeffont=0\r\nfont=Arial,12,clBlack,0,0,0,0\r\n"
                                     "defcol=0\r\ncontents=clRed\r\ntext=clYellow\r\n"));
    QCOMPARE(valuesOf(preferences),
             (QStringList{"defcol=0", "deffont=0", "contents=clRed", "text=clYellow",
                          "splitter=clRed", "font=Arial,12,clBlack,0,0,0,0"}));
}

// The value is written all the same, though nothing changes and nothing is signalled.
void PreferencesTest::unchangedValueIsWrittenAgain() {
    // The stored values are not applied, so the object still holds its built-in ones while the
    // file differs; each setter below is given the value the object already has.
    writeTestFile(filePath(), "[options]\r\ndeffont=0\r\ntext=clRed\r\n");
    Preferences preferences(store());
    const ChangeLog log(preferences);
    preferences.setDefaultFontInUse(true);
    preferences.setFont(preferences.builtInFont());
    preferences.setTextBackground(kBuiltInTextBackground);
    QCOMPARE(log.entries(), QStringList());
    // Existing keys are replaced where they stand, and the missing font key goes to the end,
    // although it was set before the text colour.
    QCOMPARE(fileBytes(), QByteArray("[options]\r\ndeffont=1\r\ntext=$00FFE6CC\r\n"
                                     "font=Courier New,10,clBlack,0,0,0,0\r\n"));
}

void PreferencesTest::failedWriteKeepsTheChange_data() {
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("default font flag") << Setter::DefaultFont << QStringList{"deffont=0"};
    QTest::newRow("font") << Setter::Font << QStringList{"font=Arial,12,clBlack,0,0,0,0"};
    QTest::newRow("default colours flag") << Setter::DefaultColors << QStringList{"defcol=0"};
    QTest::newRow("contents colour")
        << Setter::Contents << QStringList{"contents=clRed", "splitter=clRed"};
    QTest::newRow("text colour") << Setter::Text << QStringList{"text=clYellow"};
}

// The new value stays, as the screen shows it; the file stays byte for byte.
void PreferencesTest::failedWriteKeepsTheChange() {
    QFETCH(Setter, setter);
    QFETCH(QStringList, changes);
    const QByteArray file("[options]\r\ndefcol=1\r\n");
    writeTestFile(filePath(), file);
    // A read-only file can still be read, so the setter fails at the write, after it has changed
    // the value and signalled it.
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadUser));
    Preferences preferences(store());
    const ChangeLog log(preferences);
    QCOMPARE(errorOf([&] { set(preferences, setter); }),
             QStringLiteral("Unable to write to %1").arg(filePath()));
    QCOMPARE(log.entries(), changes);
    for (const QString& change : changes)
        QVERIFY2(valuesOf(preferences).contains(change), qPrintable(change));
    QCOMPARE(fileBytes(), file);
}

// The font dialog's font takes the stored font, up to a bad field; the object's own stays.
void PreferencesTest::storedFontGoesIntoTheCallersFont() {
    writeTestFile(filePath(), "[options]\r\nfont=Arial,12,clRed,x,0,0,0\r\n");
    Preferences preferences(store());
    const ChangeLog log(preferences);
    // A copy of the object's font, which readStoredFont() fills in place. The bad field is the
    // fourth, so Arial, 12 and clRed arrive and the four flags are 0.
    TextFont font = preferences.font();
    QCOMPARE(errorOf([&] { preferences.readStoredFont(font); }),
             QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(fontText(font, kPixelsPerInch), QStringLiteral("Arial,12,clRed,0,0,0,0"));
    QCOMPARE(preferences.font(), preferences.builtInFont());
    QCOMPARE(log.entries(), QStringList());
}

// No application object is needed, as the signals arrive by direct calls within one thread and
// nothing waits for an event loop.
QTEST_APPLESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
