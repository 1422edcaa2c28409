/*
 * Takes patterns along their whole path: Pattern::compile turns the text into a compiled pattern,
 * PatternMatcher finds where it lies on a line, and PatternFilter answers whether the line holds a
 * match. Lines go in as bytes, columns count from 0 and an end lies just past the last byte
 * matched. The compiled pattern also gives hints, a literal or a small set of bytes that a match
 * must hold, and these have tables of their own. The last test has no table: it sets the filter
 * against the matcher on random lines.
 */
#include "search/pattern.h"
#include "search/patternfilter.h"
#include "search/patternmatcher.h"
#include "search/textsearch.h"
#include "support/ansi.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

namespace {

// Marks a row that expects no match; a real column is not negative.
constexpr int kNone = -1;

// The match a search finds on a whole line, starting at most at lastStart (or anywhere).
std::optional<LineMatch> findIn(const Pattern& compiled, const QByteArray& line,
                                SearchDirection direction, WordRule words,
                                std::optional<int> lastStart = std::nullopt) {
    PatternMatcher matcher(compiled);
    // Without lastStart the last start allowed is length - 1. On an empty line that is -1, below
    // the first start 0, so there is no place to try.
    const int length = static_cast<int>(line.size());
    return matcher.find(line.toStdString(), length, {0, lastStart.value_or(length - 1), length},
                        direction, words);
}

// Compares a match found with the one expected, none when start is kNone.
void compareMatch(const std::optional<LineMatch>& match, int start, int end) {
    // A failing QCOMPARE returns from this helper, not from the test that called it, so the tests
    // call it as their last step. With a match where none is expected, this line fails and returns
    // before the comparison below can use -1.
    QCOMPARE(match.has_value(), start != kNone);
    // The brackets around LineMatch keep the comma inside its braces from splitting the macro's
    // arguments.
    if (match)
        QCOMPARE(*match, (LineMatch{start, end}));
}

} // namespace

class PatternTest : public QObject {
    Q_OBJECT
private slots:
    void elements_data();
    void elements();
    void backward_data();
    void backward();
    void wholeWords_data();
    void wholeWords();
    void invalid_data();
    void invalid();
    void requiredLiteral_data();
    void requiredLiteral();
    void requiredBytes_data();
    void requiredBytes();
    void filter_data();
    void filter();
    void filterWithManyNodes();
};

// Each row is one rule of the pattern language. Braces group here, square brackets make a set, and
// a backslash takes the next character as it is. The start expected is the leftmost one, and from
// there the longest end.
void PatternTest::elements_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("full stop: any one character") << "a.c"
                                                  << "xxabcx" << true << 2 << 5;
    QTest::newRow("full stop: a blank too") << "a.c"
                                            << "a c" << true << 0 << 3;
    QTest::newRow("full stop needs a character") << "ab."
                                                 << "xab" << true << kNone << kNone;
    QTest::newRow("set") << "[bc]"
                         << "abc" << true << 1 << 2;
    QTest::newRow("range") << "[a-c]+"
                           << "xxbcay" << true << 2 << 5;
    // Also shows that a set takes one character: of "abcd" just the d at 3 is outside the range.
    QTest::newRow("negated set") << "[^a-c]"
                                 << "abcd" << true << 3 << 4;
    QTest::newRow("negated set excludes its members") << "[^a-c]"
                                                      << "cab" << true << kNone << kNone;
    // A hyphen makes a range only between two members; at either edge of the set it stands for
    // itself.
    QTest::newRow("hyphen last in a set") << "[a-]"
                                          << "x-" << true << 1 << 2;
    QTest::newRow("hyphen first in a set") << "[-a]"
                                           << "x-" << true << 1 << 2;
    QTest::newRow("escaped bracket in a set") << "[\\]]"
                                              << "a]" << true << 1 << 2;
    // The set closes at once, so the bracket is not taken as its first member. No byte is in an
    // empty set, and the whole pattern fails even though the line holds the very text "a]".
    QTest::newRow("empty set matches nothing") << "a[]"
                                               << "a]" << true << kNone << kNone;
    QTest::newRow("asterisk: none") << "ab*c"
                                    << "ac" << true << 0 << 2;
    QTest::newRow("asterisk: several") << "ab*c"
                                       << "abbbc" << true << 0 << 5;
    QTest::newRow("plus sign: none is too few") << "ab+c"
                                                << "ac" << true << kNone << kNone;
    QTest::newRow("plus sign: several") << "ab+c"
                                        << "abbc" << true << 0 << 4;
    QTest::newRow("group repeated") << "{ab}+"
                                    << "xababx" << true << 1 << 5;
    QTest::newRow("group with asterisk") << "{ab}*c"
                                         << "ababc" << true << 0 << 5;
    QTest::newRow("nested groups") << "{a{bc}+}+d"
                                   << "abcbcabcd" << true << 0 << 9;
    // The group matches the empty text at each place, but a match without characters does not
    // count as found.
    QTest::newRow("empty group alone finds nothing") << "{}"
                                                     << "abc" << true << kNone << kNone;
    QTest::newRow("circumflex: line start") << "^ab"
                                            << "abab" << true << 0 << 2;
    QTest::newRow("circumflex: not elsewhere") << "^ab"
                                               << "xab" << true << kNone << kNone;
    QTest::newRow("dollar sign: line end") << "ab$"
                                           << "abab" << true << 2 << 4;
    QTest::newRow("dollar sign: not elsewhere") << "ab$"
                                                << "abx" << true << kNone << kNone;
    // Both anchors hold at once: the match must start at 0 and end at the line's length, 4.
    QTest::newRow("whole line") << "^a.*z$"
                                << "abcz" << true << 0 << 4;
    QTest::newRow("backslash: asterisk") << "a\\*"
                                         << "aa*" << true << 1 << 3;
    QTest::newRow("backslash: full stop") << "\\."
                                          << "a.b" << true << 1 << 2;
    QTest::newRow("backslash: bracket") << "\\[x"
                                        << "a[x" << true << 1 << 3;
    QTest::newRow("backslash: brace") << "\\{"
                                      << "a{" << true << 1 << 2;
    // A backslash before a letter has no special meaning; it gives the letter.
    QTest::newRow("backslash: letter") << "\\a"
                                       << "ba" << true << 1 << 2;
    // The end is 7 because the accented letter is one byte in the code page. In UTF-8 it would
    // take two, and the end would be 8.
    QTest::newRow("other characters") << "caf\u00e9"
                                      << "un caf\u00e9" << true << 3 << 7;
    QTest::newRow("closing bracket alone") << "a]"
                                           << "a]" << true << 0 << 2;
    // A second asterisk on a repeated item is accepted and changes nothing, unlike one with
    // nothing before it, which is an error.
    QTest::newRow("quantifier repeated") << "a**"
                                         << "baaa" << true << 1 << 4;
    QTest::newRow("leftmost, then longest") << "a+"
                                            << "baaab" << true << 1 << 4;
    QTest::newRow("case-blind folds a to z") << "abc"
                                             << "xABC" << false << 1 << 4;
    QTest::newRow("case-sensitive does not") << "abc"
                                             << "xABC" << true << kNone << kNone;
    QTest::newRow("case-blind range") << "[a-c]+"
                                      << "xBCA" << false << 1 << 4;
    // Folding applies before the set is negated: 'A' counts as the excluded 'a', so the match is
    // the 'b' at 1.
    QTest::newRow("case-blind negated set") << "[^a]"
                                            << "Ab" << false << 1 << 2;
    // Case-blind patterns in this table use CaseFolding::AsciiLetters, which leaves bytes above
    // 127 as they are.
    QTest::newRow("case-blind keeps accented letters apart") << "\u00e9"
                                                             << "\u00c9" << false << kNone << kNone;
    // Such a pattern still compiles as valid. It finds nothing even on a line that holds the same
    // character in UTF-8.
    QTest::newRow("character outside the code page finds nothing")
        << "a\u0109"
        << "a\u0109" << true << kNone << kNone;
    // A matcher that backtracks would try the many ways to split 10000 letters among three nested
    // loops before giving up on the missing 'b'. This row keeps the cost in check by having to
    // finish at all.
    QTest::newRow("nested repetitions stay linear")
        << "{{a*}*}*b" << QString(10000, u'a') << true << kNone << kNone;
}

void PatternTest::elements() {
    QFETCH(QString, pattern);
    QFETCH(QString, line);
    QFETCH(bool, caseSensitive);
    QFETCH(int, start);
    QFETCH(int, end);

    const Pattern compiled =
        Pattern::compile(pattern, caseSensitive ? CaseFolding::Exact : CaseFolding::AsciiLetters);
    // Without this check a pattern refused by mistake could pass the rows that expect no match.
    QVERIFY(compiled.isValid());
    // The line in the book's code page, or in UTF-8 where it cannot be written there.
    const QByteArray bytes = line.contains(u'\u0109') ? line.toUtf8() : ansi::encode(line);
    compareMatch(findIn(compiled, bytes, SearchDirection::Forward, WordRule::AnyText), start, end);
}

// A backward search takes the last start at or before lastStart that gives a match, then the
// longest end from there. The line columns are QByteArray because these bytes go to the matcher
// without encoding; a bare string literal would enter the row as a QString.
void PatternTest::backward_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("lastStart");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("last start") << "a+" << QByteArray("aa ba") << 4 << 4 << 5;
    // Start 5 is a 'b' and cannot begin a match, so the search falls back to 4 and takes "ab" up
    // to 6.
    QTest::newRow("last start, then longest") << "ab*" << QByteArray("abb ab") << 5 << 4 << 6;
    QTest::newRow("start limit") << "ab*" << QByteArray("abb ab") << 3 << 0 << 3;
    // The limit binds the start alone: the match starts at 1 and runs on to 4.
    QTest::newRow("a match may run past the limit") << "b+" << QByteArray("abbb") << 1 << 1 << 4;
    // From 9 down to 4 the pattern matches just the empty text. The search must pass over these
    // starts and reach the x at 3, and it must not go on to the longer "abcx" at 0.
    QTest::newRow("a start that could match only empty hides no other")
        << "{a[b-d]+}*x*" << QByteArray("abcx `bgft") << 9 << 3 << 4;
    QTest::newRow("nothing at or before the limit")
        << "x" << QByteArray("abx") << 1 << kNone << kNone;
}

void PatternTest::backward() {
    QFETCH(QString, pattern);
    QFETCH(QByteArray, line);
    QFETCH(int, lastStart);
    QFETCH(int, start);
    QFETCH(int, end);
    const Pattern compiled = Pattern::compile(pattern, CaseFolding::Exact);
    compareMatch(findIn(compiled, line, SearchDirection::Backward, WordRule::AnyText, lastStart),
                 start, end);
}

// A word is bounded by blanks or by the line's ends, so punctuation touching it makes it a
// different word.
void PatternTest::wholeWords_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // "bcd" at 1 to 4 fits the pattern but lies inside "abcd", so the search has to go on to "bed"
    // at 5.
    QTest::newRow("between blanks") << "b.d" << QByteArray("abcd bed x") << 5 << 8;
    QTest::newRow("at the line's ends") << "b.d" << QByteArray("bed") << 0 << 3;
    QTest::newRow("not inside a word") << "b.d" << QByteArray("abcd") << kNone << kNone;
    QTest::newRow("punctuation belongs to the word")
        << "bed" << QByteArray("bed.") << kNone << kNone;
    QTest::newRow("the longest end that is a word's end")
        << "ab*" << QByteArray("abbb abc") << 0 << 4;
}

void PatternTest::wholeWords() {
    QFETCH(QString, pattern);
    QFETCH(QByteArray, line);
    QFETCH(int, start);
    QFETCH(int, end);
    const Pattern compiled = Pattern::compile(pattern, CaseFolding::Exact);
    compareMatch(findIn(compiled, line, SearchDirection::Forward, WordRule::WholeWords), start,
                 end);
}

// Positions count from 1 and point at the offending character. Where something is left open they
// point one past the end: "[abc" has four characters and gives 5.
void PatternTest::invalid_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("position");
    QTest::newRow("asterisk with nothing before it") << "*abc" << 1;
    QTest::newRow("plus sign with nothing before it") << "+a" << 1;
    QTest::newRow("asterisk first in a group") << "ab{*c}" << 4;
    // An anchor takes no character, so there is nothing to repeat, and the quantifier after it is
    // reported.
    QTest::newRow("asterisk after a circumflex") << "^*" << 2;
    QTest::newRow("asterisk after a dollar sign") << "a$+" << 3;
    QTest::newRow("unclosed bracket") << "[abc" << 5;
    QTest::newRow("unclosed range") << "x[a-" << 5;
    QTest::newRow("unclosed brace") << "{ab" << 4;
    QTest::newRow("unclosed inner brace") << "{a{b}" << 6;
    QTest::newRow("closing brace without an opening one") << "ab}" << 3;
    // The inner pair closes properly, so the error is the fifth character, the second closing
    // brace, not the opening one.
    QTest::newRow("one closing brace too many") << "a{b}}c" << 5;
    QTest::newRow("trailing backslash") << "abc\\" << 5;
    QTest::newRow("trailing backslash in a set") << "[\\" << 3;
}

void PatternTest::invalid() {
    QFETCH(QString, pattern);
    QFETCH(int, position);
    const Pattern compiled = Pattern::compile(pattern, CaseFolding::Exact);
    // A bad pattern does not throw: compile returns an object that says it is invalid and where.
    QVERIFY(!compiled.isValid());
    QCOMPARE(compiled.errorPosition(), position);
}

// Runs of plain characters that every match holds; the search skips lines without them.
void PatternTest::requiredLiteral_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QByteArray>("literal");
    // Both "zym" and "rgy" must be present. One is enough to skip lines, and the rarer one skips
    // more of them.
    QTest::newRow("the rarer run") << "zym.rgy" << true << QByteArray("zym");
    // The literal comes back in its folded form, here capitals, so it has to be compared with
    // folded text.
    QTest::newRow("folded when case-blind") << "Zym.rgy" << false << QByteArray("ZYM");
    // In "taax" the first 'a' follows the t and the last one stands before the x, so "ta" and "ax"
    // are both certain, but "tax" is not. The run with the x is chosen.
    QTest::newRow("plus sign joins both runs") << "ta+x" << true << QByteArray("ax");
    // The b may be missing or repeated, so neither "qb" nor "qc" is certain and the run stops at
    // q.
    QTest::newRow("asterisk ends a run") << "qb*c" << true << QByteArray("q");
    QTest::newRow("a set of one") << "[q]u" << true << QByteArray("qu");
    QTest::newRow("none") << "[ab]*" << true << QByteArray();
}

void PatternTest::requiredLiteral() {
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(QByteArray, literal);
    const Pattern compiled =
        Pattern::compile(pattern, caseSensitive ? CaseFolding::Exact : CaseFolding::AsciiLetters);
    QCOMPARE(compiled.requiredLiteral(), literal);
}

// Where no run of plain characters serves, a set of at most four bytes that every match holds.
void PatternTest::requiredBytes_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QByteArray>("bytes");
    // The repeated letters may all be missing, so they promise nothing; the set at the end has to
    // take one byte.
    QTest::newRow("after repeated letters") << "a*a*a*a*[qz]" << true << QByteArray("qz");
    QTest::newRow("after repeated groups") << "{a*}*{a*}*[qz]" << true << QByteArray("qz");
    // Two letters in both cases make four bytes, which just fits the limit.
    QTest::newRow("both cases when case-blind") << ".*.*.*.*[qz]" << false << QByteArray("QZqz");
    QTest::newRow("sets only") << "[xz][xz][xz]" << true << QByteArray("xz");
    QTest::newRow("a rare run serves better") << "zym.rgy" << true << QByteArray();
    // Five bytes exceed the limit, and x* adds nothing certain.
    QTest::newRow("too many bytes") << "[a-e]x*" << true << QByteArray();
    QTest::newRow("a set that may be missing") << "a*[qz]*" << true << QByteArray();
}

void PatternTest::requiredBytes() {
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(QByteArray, bytes);
    const Pattern compiled =
        Pattern::compile(pattern, caseSensitive ? CaseFolding::Exact : CaseFolding::AsciiLetters);
    QByteArray found;
    // Without a set, found stays empty and equals the QByteArray() of the rows that expect none.
    // Repeats are dropped and the rest sorted, so neither the order nor a doubled byte in
    // set->bytes matters.
    if (const std::optional<SmallByteSet>& set = compiled.requiredBytes())
        for (const unsigned char byte : set->bytes)
            if (!found.contains(static_cast<char>(byte)))
                found.append(static_cast<char>(byte));
    std::sort(found.begin(), found.end());
    QCOMPARE(found, bytes);
}

void PatternTest::filter_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("mayMatch");
    QTest::newRow("inside") << "r.ver" << QByteArray("a river bank") << false << true;
    QTest::newRow("any one character") << "r.ver" << QByteArray("a rover") << false << true;
    QTest::newRow("nearly") << "r.ver" << QByteArray("a rive") << false << false;
    QTest::newRow("line start") << "^ab" << QByteArray("abc") << false << true;
    QTest::newRow("not the line start") << "^ab" << QByteArray("cab") << false << false;
    QTest::newRow("line end") << "ab$" << QByteArray("cab") << false << true;
    QTest::newRow("not the line end") << "ab$" << QByteArray("abc") << false << false;
    // Same rule as in the matcher: x* fits the empty text anywhere, but the line passes only if it
    // holds an x.
    QTest::newRow("empty matches do not count") << "x*" << QByteArray("abc") << false << false;
    QTest::newRow("a non-empty one does") << "x*" << QByteArray("abx") << false << true;
    QTest::newRow("empty line") << "^$" << QByteArray() << false << false;
    QTest::newRow("word between blanks") << "a*b" << QByteArray("x aab y") << true << true;
    QTest::newRow("word at the line end") << "a*b" << QByteArray("x aab") << true << true;
    QTest::newRow("inside a word") << "a*b" << QByteArray("xaab y") << true << false;
    // "aab" starts at a word's start, but the c after it means the end is not a word's end.
    QTest::newRow("start of a word") << "a*b" << QByteArray("aabc") << true << false;
    QTest::newRow("punctuation belongs to the word")
        << "a*b" << QByteArray("aab.") << true << false;
    // "ab" lies twice inside "abab" and is rejected there; the tab counts as a blank and makes the
    // last one a word.
    QTest::newRow("a later word") << "ab" << QByteArray("abab\tab") << true << true;
    // The rule looks at the two ends of a match, so a blank within it does no harm.
    QTest::newRow("blanks inside the match") << "a.c" << QByteArray("a c") << true << true;
}

void PatternTest::filter() {
    QFETCH(QString, pattern);
    QFETCH(QByteArray, line);
    QFETCH(bool, wholeWords);
    QFETCH(bool, mayMatch);
    const Pattern compiled = Pattern::compile(pattern, CaseFolding::Exact);
    PatternFilter filter(compiled, wholeWords ? WordRule::WholeWords : WordRule::AnyText);
    QCOMPARE(filter.mayMatch(line.toStdString(), static_cast<int>(line.size())), mayMatch);
}

// The nth character from the end: thousands of automaton nodes, so the filter starts afresh now
// and then, and still agrees with the matcher, with and without whole words.
void PatternTest::filterWithManyNodes() {
    // To know whether a c completes a match, an automaton must remember which of the last
    // characters were an a. Each further [ab] can double the number of such combinations.
    const Pattern compiled = Pattern::compile(
        QStringLiteral("a[ab][ab][ab][ab][ab][ab][ab][ab][ab][ab][ab]c"), CaseFolding::Exact);
    for (const WordRule words : {WordRule::AnyText, WordRule::WholeWords}) {
        // One filter serves the 300 lines of a word rule, so nodes made for one line are there for
        // the next and can pile up. A new filter per line would see just 400 characters.
        PatternFilter filter(compiled, words);
        PatternMatcher matcher(compiled);
        // Seeded inside the loop, so both word rules are tried on the same lines.
        QRandomGenerator random(1913);
        for (int trial = 0; trial < 300; ++trial) {
            std::string line;
            // Odd trials draw from the first three characters, giving lines of a and b that cannot
            // match for want of a c. Even trials draw from all five, with b twice as likely as the
            // others.
            for (int i = 0; i < 400; ++i)
                line.push_back("abbc "[random.bounded(trial % 2 ? 3 : 5)]);
            const int length = static_cast<int>(line.size());
            const bool found =
                matcher.find(line, length, {0, length - 1, length}, SearchDirection::Forward, words)
                    .has_value();
            // Equality is demanded both ways: a filter that let extra lines through would fail as
            // surely as one that dropped a match.
            QCOMPARE(filter.mayMatch(line, length), found);
        }
    }
}

// The tests need no application object, so the main made here creates none.
QTEST_APPLESS_MAIN(PatternTest)
#include "tst_pattern.moc"
