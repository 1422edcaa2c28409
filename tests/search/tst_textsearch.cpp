/*
 * Searches small texts through searchText, from the options a user would set to the place
 * reported. Each test loads a LineStore, builds SearchOptions from a string of flag letters, and
 * compares the result, put into words by described, with a string such as "1:2-7". Lines and
 * columns count from 0 and the end column lies just past the match. A forward search may find a
 * match at its origin, while a backward one wants a start before it, and neither wraps around.
 */
#include "search/textsearch.h"
#include "support/textbufferof.h"
#include "textmodel/linestore.h"

#include <QTest>
#include <climits>

namespace {

// Line 2 ends in three blanks; line 3 is empty.
const QByteArray kText = "the river ran past the stone\r\n"
                         "a river, the river and the RIVER\r\n"
                         "caf\xe9 CAF\xc9 dej\xe0 river   \r\n"
                         "\r\n"
                         "river";

constexpr TextPosition kStart{0, 0};
// Lies beyond any line and column, so the search itself has to bring it back to the end of the
// text.
constexpr TextPosition kEnd{INT_MAX, INT_MAX};

LineStore storeOf(const QByteArray& text) {
    LineStore store;
    store.load(bufferOf(text));
    return store;
}

// Flags: c case-sensitive, w whole words only, r pattern, b backward.
SearchOptions optionsFor(const QString& text, const QString& flags) {
    // Direction is set in each case: without a b in the flags the search goes forward. An empty
    // flag string gives a case-blind search for plain text.
    SearchOptions options;
    options.text = text;
    options.caseSensitive = flags.contains(u'c');
    options.wholeWordsOnly = flags.contains(u'w');
    options.regularExpressions = flags.contains(u'r');
    options.direction = flags.contains(u'b') ? SearchDirection::Backward : SearchDirection::Forward;
    return options;
}

QString described(const SearchResult& result) {
    // The error comes first, so a bad pattern cannot pass for "none". It is returned as it stands
    // and does not go through arg, which would replace a "%2" in it.
    if (!result.error.isEmpty())
        return result.error;
    if (!result.match)
        return QStringLiteral("none");
    return QStringLiteral("%1:%2-%3")
        .arg(result.match->line)
        .arg(result.match->startColumn)
        .arg(result.match->endColumn);
}

} // namespace

class TextSearchTest : public QObject {
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void withinSelection_data();
    void withinSelection();
    void emptyText();
    void longRuns_data();
    void longRuns();
};

void TextSearchTest::search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<TextPosition>("origin");
    QTest::addColumn<QString>("found");

    QTest::newRow("forward from the start") << "river"
                                            << "" << kStart << "0:4-9";
    QTest::newRow("forward: a match may start at the origin")
        << "river"
        << "" << TextPosition{0, 4} << "0:4-9";
    QTest::newRow("forward: the next line") << "river"
                                            << "" << TextPosition{0, 5} << "1:2-7";
    QTest::newRow("forward: no wrap") << "river"
                                      << "" << TextPosition{4, 1} << "none";
    // A column past the end of the line is no error; nothing is left on that line, so the search
    // goes on with the next.
    QTest::newRow("forward: past the end of a line") << "river"
                                                     << "" << TextPosition{0, 90} << "1:2-7";
    QTest::newRow("backward: before the origin") << "river"
                                                 << "b" << TextPosition{4, 5} << "4:0-5";
    QTest::newRow("backward: the line before") << "river"
                                               << "b" << TextPosition{4, 0} << "2:15-20";
    QTest::newRow("backward: not at the origin") << "river"
                                                 << "b" << TextPosition{1, 13} << "1:2-7";
    // The start 13 is before 14, and that is enough: the match may run over the origin to 18.
    QTest::newRow("backward: just before the origin") << "river"
                                                      << "b" << TextPosition{1, 14} << "1:13-18";
    QTest::newRow("backward: no wrap") << "river"
                                       << "b" << TextPosition{0, 4} << "none";
    QTest::newRow("backward from the end") << "river"
                                           << "b" << kEnd << "4:0-5";
    QTest::newRow("case-blind") << "river"
                                << "" << TextPosition{1, 19} << "1:27-32";
    QTest::newRow("case-sensitive") << "river"
                                    << "c" << TextPosition{1, 19} << "2:15-20";
    QTest::newRow("whole words: a comma belongs to the word")
        << "river"
        << "w" << TextPosition{1, 0} << "1:13-18";
    QTest::newRow("whole words: at the end of a line") << "river"
                                                       << "w" << TextPosition{1, 19} << "1:27-32";
    QTest::newRow("whole words: not inside a word") << "the"
                                                    << "w" << TextPosition{0, 1} << "0:19-22";
    QTest::newRow("whole words: with its punctuation") << "river,"
                                                       << "w" << kStart << "1:2-8";
    QTest::newRow("code page capitals, case-blind") << "CAF\u00c9"
                                                    << "" << kStart << "2:0-4";
    QTest::newRow("code page capitals, case-sensitive") << "CAF\u00c9"
                                                        << "c" << kStart << "2:5-9";
    QTest::newRow("code page small letters, case-blind") << "DEJ\u00c0"
                                                         << "" << kStart << "2:10-14";
    QTest::newRow("text outside the code page") << "river\u0109"
                                                << "" << kStart << "none";
    QTest::newRow("forward sees trailing blanks") << "river "
                                                  << "" << TextPosition{2, 0} << "2:15-21";
    QTest::newRow("backward ignores trailing blanks") << "river "
                                                      << "b" << TextPosition{3, 0} << "1:13-19";
    QTest::newRow("pattern forward") << "r.v[e]r"
                                     << "r" << TextPosition{0, 5} << "1:2-7";
    QTest::newRow("pattern backward") << "r.v[e]r"
                                      << "rb" << TextPosition{1, 13} << "1:2-7";
    QTest::newRow("pattern: line end forward") << "r.ver$"
                                               << "r" << TextPosition{2, 0} << "4:0-5";
    QTest::newRow("pattern: line end backward, blanks ignored")
        << "r.ver$"
        << "rb" << TextPosition{4, 0} << "2:15-20";
    QTest::newRow("pattern: case-blind") << "RI.ER$"
                                         << "r" << TextPosition{1, 0} << "1:27-32";
    QTest::newRow("pattern: case-sensitive") << "RI.ER$"
                                             << "rc" << TextPosition{0, 0} << "1:27-32";
    QTest::newRow("pattern: case-blind folds only a to z") << "caf\u00c9"
                                                           << "r" << kStart << "2:5-9";
    QTest::newRow("pattern: whole words") << "r[a-z]+"
                                          << "rw" << kStart << "0:4-9";
    // No single character is certain to be in a match, so the search cannot look for a literal
    // first. "st" in "past" has no vowel after it; "sto" in "stone" fits.
    QTest::newRow("pattern without a plain run") << "[st]+[aeiou]"
                                                 << "r" << kStart << "0:23-26";
    // The "%2" in the pattern must reach the message unchanged, so the message cannot be built by
    // replacing placeholders one after another. The unclosed brace is reported one past the three
    // characters, at 4.
    QTest::newRow("invalid pattern") << "{%2"
                                     << "r" << kStart << "{%2 is invalid mask at (4)";
    QTest::newRow("empty search text") << ""
                                       << "" << kStart << "none";
    QTest::newRow("empty pattern") << ""
                                   << "r" << kStart << "none";
}

void TextSearchTest::search() {
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(TextPosition, origin);
    QFETCH(QString, found);
    const LineStore store = storeOf(kText);
    // Without a selection the whole text is searched.
    QCOMPARE(described(searchText(store, optionsFor(text, flags), std::nullopt, origin)), found);
}

void TextSearchTest::withinSelection_data() {
    QTest::addColumn<TextSelection>("selection");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<TextPosition>("origin");
    QTest::addColumn<QString>("found");
    const TextSelection stream{SelectionMode::Stream, {1, 5}, {1, 20}};
    QTest::newRow("stream from its start") << stream << "" << kStart << "1:13-18";
    QTest::newRow("stream, backward from its end") << stream << "b" << kEnd << "1:13-18";
    QTest::newRow("stream, pattern") << stream << "r" << kStart << "1:13-18";
    // "river" starts at 13, inside, but ends at 18, past the limit of 16.
    QTest::newRow("a match must end inside")
        << TextSelection{SelectionMode::Stream, {1, 8}, {1, 16}} << "" << kStart << "none";
    // The two ends may come in either order. The origin lies inside the selection and holds as
    // well: the match at 2 is before it.
    QTest::newRow("stream over lines, from the cursor")
        << TextSelection{SelectionMode::Stream, {2, 15}, {0, 6}} << "" << TextPosition{1, 3}
        << "1:13-18";
    QTest::newRow("stream over lines, backward to its start")
        << TextSelection{SelectionMode::Stream, {0, 3}, {2, 0}} << "b" << kEnd << "1:27-32";
    const TextSelection block{SelectionMode::Block, {1, 14}, {2, 20}};
    QTest::newRow("block: columns of every line") << block << "" << kStart << "2:15-20";
    QTest::newRow("block: pattern") << block << "r" << kStart << "2:15-20";
    QTest::newRow("block, backward")
        << TextSelection{SelectionMode::Block, {2, 20}, {0, 3}} << "b" << kEnd << "2:15-20";
}

void TextSearchTest::withinSelection() {
    QFETCH(TextSelection, selection);
    QFETCH(QString, flags);
    QFETCH(TextPosition, origin);
    QFETCH(QString, found);
    const LineStore store = storeOf(kText);
    const SearchOptions options = optionsFor(QStringLiteral("river"), flags);
    QCOMPARE(described(searchText(store, options, selection, origin)), found);
}

void TextSearchTest::emptyText() {
    const LineStore store = storeOf({});
    QCOMPARE(
        described(searchText(store, optionsFor(QStringLiteral("a"), {}), std::nullopt, kStart)),
        QStringLiteral("none"));
    // The pattern is checked even when there is no line to search, so a mistake in it is still
    // reported.
    QCOMPARE(described(searchText(store, optionsFor(QStringLiteral("*"), QStringLiteral("r")),
                                  std::nullopt, kStart)),
             QStringLiteral("* is invalid mask at (1)"));
}

// Long runs of one letter, where a plain text lies at nearly every place and is rejected there:
// not a whole word, before the caret, outside a block's columns.
void TextSearchTest::longRuns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<std::optional<TextSelection>>("selection");
    QTest::addColumn<TextPosition>("origin");
    QTest::addColumn<QString>("found");
    const QString run(300, u'a');
    // A row value must have exactly the type of its column, so an empty optional is named here,
    // and a selection is wrapped in std::optional below.
    const std::optional<TextSelection> global;
    QTest::newRow("whole words, forward") << run << "w" << global << kStart << "1:0-300";
    QTest::newRow("whole words, after the first")
        << run << "w" << global << TextPosition{1, 1} << "2:2-302";
    QTest::newRow("whole words, backward") << run << "wb" << global << kEnd << "2:2-302";
    QTest::newRow("whole words, backward before the last")
        << run << "wb" << global << TextPosition{2, 2} << "1:0-300";
    QTest::newRow("whole words, case-blind")
        << run.toUpper() << "w" << global << kStart << "1:0-300";
    QTest::newRow("whole words, none") << QString(299, u'a') << "w" << global << kStart << "none";
    // The matches before column 4000 must be passed over; the one that starts at the caret counts.
    QTest::newRow("from a caret far along a run")
        << "aaa"
        << "" << global << TextPosition{0, 4000} << "0:4000-4003";
    // The match may start at 99, just before the caret, and run past it.
    QTest::newRow("backward from a caret along a run")
        << "aaa"
        << "b" << global << TextPosition{0, 100} << "0:99-102";
    const TextSelection block{SelectionMode::Block, {0, 10}, {2, 20}};
    QTest::newRow("block columns") << "aaaaa"
                                   << "" << std::optional(block) << kStart << "0:10-15";
    QTest::newRow("block columns, backward") << "aaaaa"
                                             << "b" << std::optional(block) << kEnd << "2:15-20";
    // The block's edges do not make words: the letters go on beyond them, so "aaaaa" at column 10
    // is still inside a word.
    QTest::newRow("block columns, whole words") << "aaaaa"
                                                << "w" << std::optional(block) << kStart << "none";
    QTest::newRow("pattern, whole words") << "a*b"
                                          << "rw" << global << kStart << "1:603-904";
    QTest::newRow("pattern, whole words, backward") << "a+"
                                                    << "rwb" << global << kEnd << "2:2-302";
    // The word at 603 would fit but starts before the origin, and each start from 700 on lies
    // inside it.
    QTest::newRow("pattern inside words only") << "a*ab"
                                               << "rw" << global << TextPosition{1, 700} << "none";
}

void TextSearchTest::longRuns() {
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(std::optional<TextSelection>, selection);
    QFETCH(TextPosition, origin);
    QFETCH(QString, found);
    const QByteArray run(300, 'a');
    const LineStore store = storeOf(QByteArray(5000, 'a') + "\r\n" + run + ' ' + run + "a " + run +
                                    "b\r\n" + "x " + run + " y");
    QCOMPARE(described(searchText(store, optionsFor(text, flags), selection, origin)), found);
}

QTEST_APPLESS_MAIN(TextSearchTest)
#include "tst_textsearch.moc"
