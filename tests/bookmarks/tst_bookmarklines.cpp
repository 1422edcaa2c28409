/*
 * Checks the plain functions that take a bookmark file's lines apart, rewrite and build them, and
 * that convert between a line's index and its place in a menu. Qt runs a test once for each row
 * its "_data" function adds, and QFETCH reads the row's values by column name, so a column's name
 * and type must agree in both functions. The tests pass in strings and lists and compare what
 * comes back, so they share no state and do not depend on their order.
 */
#include "bookmarks/bookmarkentries.h"
#include "bookmarks/bookmarklines.h"

#include <QTest>

// The bookmark file's lines and the positions of their menu entries, without a window.
class BookmarkLinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
    void rewritesEveryPositionLine();
    void carriesOnlyPositionLine_data();
    void carriesOnlyPositionLine();
    void storesEnteredText_data();
    void storesEnteredText();
    void entriesFollowLines_data();
    void entriesFollowLines();
    void captionsBecomeLiteralMenuTexts_data();
    void captionsBecomeLiteralMenuTexts();
};

void BookmarkLinesTest::splitsLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("numberText");
    QTest::newRow("bookmark") << "120;Start" << false << "Start"
                              << "120";
    QTest::newRow("first ; separates") << "1;a;b" << false << "a;b"
                                       << "1";
    QTest::newRow("position line") << ";250" << true << "250"
                                   << "";
    QTest::newRow("lone ;") << ";" << true << ""
                            << "";
    // Without a semicolon the whole line is the caption and the number text is empty.
    QTest::newRow("no ;") << "no semicolon" << false << "no semicolon"
                          << "";
    QTest::newRow("empty line") << "" << false << ""
                                << "";
    // Only a semicolon in column 0 makes a position line. Here a blank stands before it, so the
    // line splits like a bookmark, with the blank as its number text.
    QTest::newRow("blank before ;") << " ;3" << false << "3"
                                    << " ";
}

void BookmarkLinesTest::splitsLines() {
    QFETCH(QString, line);
    QFETCH(bool, position);
    QFETCH(QString, caption);
    QFETCH(QString, numberText);
    QCOMPARE(isPositionLine(line), position);
    QCOMPARE(bookmarkCaption(line), caption);
    QCOMPARE(bookmarkNumberText(line), numberText);
}

// Every line starting with ";" takes the top line, wherever it stands; only those longer than
// ";" carry a number to restore.
void BookmarkLinesTest::rewritesEveryPositionLine() {
    const QStringList lines{";100", "", "5;Mark", ";", ";x", "7;A"};
    // The whole line is replaced, so ";100", ";" and ";x" all become ";-3". The negative number is
    // written as given, without a limit at 0.
    QCOMPARE(withPosition(lines, -3), (QStringList{";-3", "", "5;Mark", ";-3", ";-3", "7;A"}));
    // The texts come back in file order and unparsed, which is why "x" is among them.
    QCOMPARE(positionNumberTexts(lines), (QStringList{"100", "x"}));
    // An empty list stays empty: no position line is put into it.
    QCOMPARE(withPosition({}, 4), QStringList());
    QCOMPARE(bookmarkLine(480, QStringLiteral("Storm")), QStringLiteral("480;Storm"));
}

void BookmarkLinesTest::carriesOnlyPositionLine_data() {
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("carried");
    QTest::newRow("position line") << QStringList{";250", "120;Start"} << QStringList{";250"};
    QTest::newRow("lone ;") << QStringList{";"} << QStringList{";"};
    // Only the first line counts. The ";300" behind the bookmark is passed over, and ";0" takes
    // the place of the missing position line.
    QTest::newRow("bookmark first") << QStringList{"120;Start", ";300"} << QStringList{";0"};
    QTest::newRow("empty line first") << QStringList{"", ";300"} << QStringList{";0"};
    QTest::newRow("empty list") << QStringList{} << QStringList{};
}

void BookmarkLinesTest::carriesOnlyPositionLine() {
    QFETCH(QStringList, left);
    QFETCH(QStringList, carried);
    QCOMPARE(carriedPositionLine(left), carried);
}

void BookmarkLinesTest::storesEnteredText_data() {
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("plain") << "Start"
                           << "Start"
                           << "";
    QTest::newRow("blanks at both ends") << "  The storm \t"
                                         << "The storm"
                                         << "";
    // Characters up to the blank go from both ends, but 0x7F stays and so protects the blank in
    // front of it.
    QTest::newRow("control characters") << QStringLiteral("\x01\x1F x \x7F") << "x \x7F"
                                        << "";
    // QString::trimmed() would remove this character, so it cannot stand in for the trimming
    // expected here.
    QTest::newRow("no-break space kept")
        << QStringLiteral("\u00A0x") << QStringLiteral("\u00A0x") << "";
    QTest::newRow("outside the code page") << QStringLiteral("\u6F22\U0001F600") << "??"
                                           << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "No text!";
    QTest::newRow("only blanks") << " \t "
                                 << ""
                                 << "No text!";
    // Storing leaves the semicolon in the text; refusing it is left to bookmarkTextProblem().
    QTest::newRow("semicolon") << "a;b"
                               << "a;b"
                               << "; is not allowed!";
    QTest::newRow("semicolon alone") << " ; "
                                     << ";"
                                     << "; is not allowed!";
    // The explicit length is needed because the NUL would otherwise end the literal after "ab".
    QTest::newRow("NUL inside") << QString::fromLatin1("ab\0cd", 5) << "ab cd"
                                << "";
    // Each break character becomes a blank of its own, so CR LF leaves two blanks before "end".
    QTest::newRow("CR and LF inside") << "line1\nline2\rline3\r\nend"
                                      << "line1 line2 line3  end"
                                      << "";
    // The literal has nine characters; the length of 10 also takes in its closing NUL, so the text
    // ends in LF and NUL. The tab between x and y is kept.
    QTest::newRow("breaks at the ends") << QString::fromLatin1("\0\r\n x\ty \n", 10) << "x\ty"
                                        << "";
    QTest::newRow("only breaks") << QString::fromLatin1("\r\n\0", 3) << ""
                                 << "No text!";
}

void BookmarkLinesTest::storesEnteredText() {
    QFETCH(QString, entered);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QCOMPARE(storedBookmarkText(entered), text);
    // The check gets the stored text, not the entered one. No problem becomes a null string, which
    // compares equal to the empty one in the table.
    QCOMPARE(bookmarkTextProblem(text).value_or(QString()), problem);
}

void BookmarkLinesTest::entriesFollowLines_data() {
    QTest::addColumn<BookmarkMenu>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("line");
    QTest::newRow("BOOKMARKS first") << BookmarkMenu::Bookmarks << 3 << 1;
    QTest::newRow("BOOKMARKS second") << BookmarkMenu::Bookmarks << 4 << 2;
    QTest::newRow("text popup first") << BookmarkMenu::TextContext << 5 << 1;
    QTest::newRow("text popup second") << BookmarkMenu::TextContext << 6 << 2;
    QTest::newRow("delete list first") << BookmarkMenu::DeleteList << 0 << 1;
    QTest::newRow("delete list second") << BookmarkMenu::DeleteList << 1 << 2;
}

void BookmarkLinesTest::entriesFollowLines() {
    QFETCH(BookmarkMenu, menu);
    QFETCH(int, position);
    QFETCH(int, line);
    QCOMPARE(bookmarkLineOfEntry(menu, position), line);
    // The two conversions must stay inverse to each other, so an offset changed in one has to
    // change in the other.
    QCOMPARE(entryOfBookmarkLine(menu, line), position);
}

void BookmarkLinesTest::captionsBecomeLiteralMenuTexts_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menuText");
    QTest::newRow("plain") << "Start"
                           << "Start";
    // Qt takes a single ampersand in a menu text as the mark of an access key and shows a doubled
    // one as "&".
    QTest::newRow("ampersand") << "Tom & Jerry"
                               << "Tom && Jerry";
    QTest::newRow("double ampersand") << "a&&b"
                                      << "a&&&&b";
    // A menu shows what follows a tab in its shortcut column, so the tab becomes a blank.
    QTest::newRow("tab") << "a\tb"
                         << "a b";
    // These are a backslash and a letter, not control characters, and pass through unchanged.
    QTest::newRow("backslash sequences") << "a\\tb\\n"
                                         << "a\\tb\\n";
    QTest::newRow("separator-like") << "-"
                                    << "-";
}

void BookmarkLinesTest::captionsBecomeLiteralMenuTexts() {
    QFETCH(QString, caption);
    QFETCH(QString, menuText);
    QCOMPARE(literalMenuText(caption), menuText);
}

QTEST_GUILESS_MAIN(BookmarkLinesTest)
#include "tst_bookmarklines.moc"
