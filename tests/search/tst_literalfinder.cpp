/*
 * Checks the literal search against a slow one that tries one place after another. The two
 * functions in the unnamed namespace work out the expected places under a fold table, and the
 * tests put the same questions to LiteralFinder and LiteralScan, forward and backward. A forward
 * position is the first start allowed, while a backward one lies just past the last start allowed.
 * A fold table and the finder compared with it must come from the same CaseFolding, or the two
 * sides answer different questions.
 */
#include "search/literalfinder.h"

#include <QRandomGenerator>
#include <QTest>
#include <vector>

namespace {

// The plain answers: every place, one after another.
std::size_t naiveForward(std::string_view text, std::string_view needle, std::size_t from,
                         const FoldTable& fold) {
    // Adding the needle's size to at, instead of subtracting it from the text's, avoids unsigned
    // wrap-around: with a needle longer than the text the loop does not run and npos comes back.
    // An empty needle would match right at from, which is not what the finder does.
    for (std::size_t at = from; at + needle.size() <= text.size(); ++at) {
        bool same = true;
        // The cast matters where char is signed: byte 0xe9 would otherwise give a negative index
        // into the fold table.
        for (std::size_t i = 0; i < needle.size() && same; ++i)
            same = fold[static_cast<unsigned char>(text[at + i])] ==
                   fold[static_cast<unsigned char>(needle[i])];
        if (same)
            return at;
    }
    return LiteralFinder::npos;
}

// Goes from hit to hit and keeps the last one that starts below before; its end may lie beyond.
// With "aa" in "aaa" and before 2 it meets 0, then 1, and returns 1.
std::size_t naiveBackward(std::string_view text, std::string_view needle, std::size_t before,
                          const FoldTable& fold) {
    std::size_t found = LiteralFinder::npos;
    for (std::size_t at = 0; at < before; ++at) {
        const std::size_t hit = naiveForward(text, needle, at, fold);
        if (hit == LiteralFinder::npos || hit >= before)
            break;
        found = hit;
        // The loop's ++at then goes on one place after this hit, so overlapping hits count too.
        at = hit;
    }
    return found;
}

} // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once per row.
class LiteralFinderTest : public QObject {
    Q_OBJECT
private slots:
    void agreesWithPlainSearch_data();
    void agreesWithPlainSearch();
    void ansiFolding_data();
    void ansiFolding();
    void emptyNeedleFindsNothing();
    void scanListsEveryPlace_data();
    void scanListsEveryPlace();
};

// Texts of many lengths around the block sizes, from a small alphabet so needles recur, with
// both cases of some letters and bytes above 127.
void LiteralFinderTest::agreesWithPlainSearch_data() {
    QTest::addColumn<int>("folding");
    QTest::newRow("exact") << static_cast<int>(CaseFolding::Exact);
    QTest::newRow("a to z") << static_cast<int>(CaseFolding::AsciiLetters);
    QTest::newRow("code page letters") << static_cast<int>(CaseFolding::AnsiLetters);
}

void LiteralFinderTest::agreesWithPlainSearch() {
    QFETCH(int, folding);
    const auto caseFolding = static_cast<CaseFolding>(folding);
    const FoldTable& fold = foldTable(caseFolding);
    // Seven characters, so short needles turn up often. The last two bytes are the small and
    // capital e acute of Windows-1252, equal under one folding and different under the others.
    const std::string alphabet = "abAB \xe9\xc9";
    // A fixed seed repeats the same texts on each run and for each folding, so a failure can be
    // reproduced.
    QRandomGenerator random(1913);
    const auto randomText = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(alphabet[random.bounded(static_cast<int>(alphabet.size()))]);
        return text;
    };
    for (std::size_t length : {0, 1, 15, 16, 31, 32, 33, 63, 64, 127, 128, 129, 200, 300, 531}) {
        const std::string text = randomText(length);
        for (int trial = 0; trial < 20; ++trial) {
            // Needles are 1 to 5 bytes long. The empty one is left out because the naive search
            // would find it.
            const std::string needle = randomText(1 + random.bounded(5));
            const LiteralFinder finder(needle, caseFolding);
            // The stride grows with the position: one by one up to 16, then 18, 20 and so on,
            // which keeps the quadratic naive search affordable on the longer texts.
            for (std::size_t from = 0; from <= text.size(); from += 1 + from / 16) {
                QCOMPARE(finder.findForward(text, from), naiveForward(text, needle, from, fold));
                QCOMPARE(finder.findBackward(text, from), naiveBackward(text, needle, from, fold));
            }
        }
    }
}

// Windows-1252 letters and their capitals; a byte with no other case stands for itself.
void LiteralFinderTest::ansiFolding_data() {
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("found");
    // The pairs lie at different distances: 0x20 for the acute letters, 0x10 for s caron, 0x60 for
    // y diaeresis. No single offset folds them all.
    QTest::newRow("a to z") << QByteArray("word") << QByteArray("WoRD") << true;
    QTest::newRow("e acute") << QByteArray("\xe9") << QByteArray("\xc9") << true;
    QTest::newRow("E acute") << QByteArray("\xc9") << QByteArray("\xe9") << true;
    QTest::newRow("s caron") << QByteArray("\x9a") << QByteArray("\x8a") << true;
    QTest::newRow("oe") << QByteArray("\x9c") << QByteArray("\x8c") << true;
    QTest::newRow("z caron") << QByteArray("\x9e") << QByteArray("\x8e") << true;
    QTest::newRow("y diaeresis") << QByteArray("\xff") << QByteArray("\x9f") << true;
    QTest::newRow("thorn") << QByteArray("\xfe") << QByteArray("\xde") << true;
    // This pair, like the sharp s and at sign rows, differs by 0x20 just as letters and their
    // capitals do, so folding by that bit alone would wrongly match.
    QTest::newRow("division sign is no letter")
        << QByteArray("\xf7") << QByteArray("\xd7") << false;
    QTest::newRow("sharp s has no capital") << QByteArray("\xdf") << QByteArray("\xff") << false;
    QTest::newRow("micro sign has no capital") << QByteArray("\xb5") << QByteArray("M") << false;
    QTest::newRow("at sign is not a grave accent") << QByteArray("@") << QByteArray("`") << false;
}

void LiteralFinderTest::ansiFolding() {
    QFETCH(QByteArray, needle);
    QFETCH(QByteArray, text);
    QFETCH(bool, found);
    // Long enough that the block comparison, not only the tail, looks at it.
    const std::string haystack = std::string(100, '.') + text.toStdString() + std::string(100, '.');
    const LiteralFinder finder(needle.toStdString(), CaseFolding::AnsiLetters);
    // The dots put the one possible hit at 100, so a hit at another place counts as not found.
    QCOMPARE(finder.findForward(haystack, 0) == 100, found);
    QCOMPARE(finder.findBackward(haystack, haystack.size()) == 100, found);
    // No row has the same bytes in needle and text, so the exact finder must miss each of them.
    const LiteralFinder exact(needle.toStdString(), CaseFolding::Exact);
    QCOMPARE(exact.findForward(haystack, 0) == 100, needle == text);
}

void LiteralFinderTest::emptyNeedleFindsNothing() {
    const LiteralFinder finder("", CaseFolding::Exact);
    QCOMPARE(finder.findForward("abc", 0), LiteralFinder::npos);
    QCOMPARE(finder.findBackward("abc", 3), LiteralFinder::npos);
}

// Texts and needles that repeat themselves, so checking the candidates in full costs more than the
// text and the scan goes on by automaton: it still lists every place, in order, both ways, and
// goes on from where it is sent.
void LiteralFinderTest::scanListsEveryPlace_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<int>("folding");
    const int exact = static_cast<int>(CaseFolding::Exact);
    // Overlaps count: the 200 letters fit at 0 to 2800, which makes 2801 places.
    QTest::newRow("a run inside a longer run")
        << QByteArray(3000, 'a') << QByteArray(200, 'a') << exact;
    // Just two places, 1700 and 3701, each 300 bytes before a 'b'; other starts in the runs fail
    // late.
    QTest::newRow("a run that ends otherwise")
        << QByteArray(2000, 'a') + 'b' + QByteArray(2000, 'a') + 'b' << QByteArray(300, 'a') + 'b'
        << exact;
    // The needle fits at even places from 0 to 2798, and each hit overlaps the next by all but two
    // bytes.
    QTest::newRow("a needle with borders")
        << QByteArray("ab").repeated(1500) << QByteArray("ab").repeated(100) + 'a' << exact;
    QTest::newRow("nearly everywhere")
        << QByteArray(2500, 'a') << QByteArray(150, 'a') + 'b' << exact;
    QTest::newRow("both cases") << QByteArray("aA").repeated(1200) << QByteArray(250, 'a')
                                << static_cast<int>(CaseFolding::AsciiLetters);
}

void LiteralFinderTest::scanListsEveryPlace() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, needle);
    QFETCH(int, folding);
    const auto caseFolding = static_cast<CaseFolding>(folding);
    const FoldTable& fold = foldTable(caseFolding);
    const std::string haystack = text.toStdString();
    const std::string wanted = needle.toStdString();
    const LiteralFinder finder(wanted, caseFolding);

    // Searching on from at + 1, not from the end of the hit, lists overlapping places as the scan
    // must.
    std::vector<std::size_t> expected;
    for (std::size_t at = naiveForward(haystack, wanted, 0, fold); at != LiteralFinder::npos;
         at = naiveForward(haystack, wanted, at + 1, fold))
        expected.push_back(at);
    std::vector<std::size_t> forward;
    LiteralScan ahead(finder, haystack, SearchDirection::Forward, 0);
    for (std::size_t at = ahead.next(); at != LiteralFinder::npos; at = ahead.next())
        forward.push_back(at);
    QCOMPARE(forward, expected);
    // The backward scan gives the highest place first, so each one goes in at the front to compare
    // with the ascending list.
    std::vector<std::size_t> backward;
    LiteralScan behind(finder, haystack, SearchDirection::Backward, haystack.size());
    for (std::size_t at = behind.next(); at != LiteralFinder::npos; at = behind.next())
        backward.insert(backward.begin(), at);
    QCOMPARE(backward, expected);

    // Sent on past a stretch, both ways, once the automaton has taken over.
    const std::size_t middle = haystack.size() / 2;
    // Both scans have already returned npos here, so seek must also revive a finished scan. In the
    // first row middle is 1500: ahead gives 1500 itself, behind gives 1499.
    ahead.seek(middle);
    QCOMPARE(ahead.next(), naiveForward(haystack, wanted, middle, fold));
    behind.seek(middle);
    QCOMPARE(behind.next(), naiveBackward(haystack, wanted, middle, fold));
}

// Makes a main without an application object. The .moc file included after it holds the
// meta-object code, needed because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(LiteralFinderTest)
#include "tst_literalfinder.moc"
