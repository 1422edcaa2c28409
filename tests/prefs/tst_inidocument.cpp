/*
 * Checks how settings text is parsed, queried, changed and written back, working on bytes in
 * memory without a file. Reading rows parse a text and ask for one key of [options]; writing rows
 * parse, set one key and compare the whole output. Together they fix two rules: names are matched
 * leniently when reading, and a write leaves the other lines as they are apart from their line
 * breaks.
 */
#include "prefs/inidocument.h"

#include <QTest>

class IniDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsValues_data();
    void readsValues();
    void setsValues_data();
    void setsValues();
    void keepsEveryByteOfOtherLines();
};

// The value column counts just for rows marked present; the others leave it empty. Keys are asked
// for in lower case, so differences in case come from the text.
void IniDocumentTest::readsValues_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");

    QTest::newRow("CR LF") << QByteArray("[options]\r\ndefcol=0\r\n") << "defcol" << true << "0";
    QTest::newRow("LF only") << QByteArray("[options]\ndefcol=0\n") << "defcol" << true << "0";
    QTest::newRow("lone CR, no final break")
        << QByteArray("[options]\rdefcol=0") << "defcol" << true << "0";
    QTest::newRow("empty value") << QByteArray("[options]\r\ncontents=\r\n") << "contents" << true
                                 << "";
    QTest::newRow("section and key in any case")
        << QByteArray("[OPTIONS]\r\nDefCol=0\r\n") << "defcol" << true << "0";
    QTest::newRow("blanks around names, = and value")
        << QByteArray("  [ options ]  \r\n\t contents \t=  clRed \t\r\n") << "contents" << true
        << "clRed";
    QTest::newRow("blanks inside a value stay")
        << QByteArray("[options]\r\nfont=Courier New,10,clBlack,0,0,0,0\r\n") << "font" << true
        << "Courier New,10,clBlack,0,0,0,0";
    QTest::newRow("= inside a value")
        << QByteArray("[options]\r\nfont=a=b\r\n") << "font" << true << "a=b";
    // Reading takes the first of repeated keys, and writing replaces the first as well, so a value
    // that was set is the one read back.
    QTest::newRow("the first of repeated keys")
        << QByteArray("[options]\r\ntext=1\r\ntext=2\r\n") << "text" << true << "1";
    QTest::newRow("a repeated section is searched too")
        << QByteArray("[options]\r\na=1\r\n[other]\r\n[options]\r\ntext=2\r\n") << "text" << true
        << "2";
    QTest::newRow("the key of another section")
        << QByteArray("[other]\r\ntext=1\r\n[options]\r\n") << "text" << false << "";
    QTest::newRow("a key before any section")
        << QByteArray("text=1\r\n[options]\r\n") << "text" << false << "";
    QTest::newRow("comment") << QByteArray("[options]\r\n;text=1\r\n  ; text=2\r\n") << "text"
                             << false << "";
    QTest::newRow("a line without =")
        << QByteArray("[options]\r\ntext\r\n") << "text" << false << "";
    // Without its closing bracket "[other" is an ordinary line, so text=1 still belongs to
    // [options].
    QTest::newRow("an unclosed header ends no section")
        << QByteArray("[options]\r\n[other\r\ntext=1\r\n") << "text" << true << "1";
    QTest::newRow("a key of a longer name")
        << QByteArray("[options]\r\ntexts=1\r\n") << "text" << false << "";
    QTest::newRow("no section") << QByteArray("defcol=0\r\n") << "defcol" << false << "";
    QTest::newRow("empty file") << QByteArray() << "defcol" << false << "";
    // Bytes are read as Windows-1252, not as UTF-8: 0xE9 is é and 0x80 is the euro sign.
    QTest::newRow("ANSI text") << QByteArray("[options]\r\nfont=Caf\xE9 \x80,10\r\n") << "font"
                               << true << QStringLiteral("Caf\u00E9 \u20AC,10");
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF[options]\r\ndefcol=0\r\n") << "defcol" << true << "0";
    // The explicit length of 34 keeps the bytes after the NUL in the test data; a plain literal
    // would end there.
    QTest::newRow("a value ends at a NUL")
        << QByteArray("[options]\r\ncontents=clWhite\0junk\r\n", 34) << "contents" << true
        << "clWhite";
}

void IniDocumentTest::readsValues() {
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, value);
    const auto read = IniDocument::parse(text).value(u"options", key);
    // Absent and empty are different results: "contents=" gives an empty string, a missing key
    // gives no value. The check below keeps the test from dereferencing an empty result.
    QCOMPARE(read.has_value(), present);
    if (present)
        QCOMPARE(*read, value);
}

void IniDocumentTest::setsValues_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // A new section at the very start gets no blank line in front of it.
    QTest::newRow("empty file") << QByteArray() << "defcol"
                                << "1" << QByteArray("[options]\r\ndefcol=1\r\n");
    QTest::newRow("replaces the value")
        << QByteArray("[options]\r\ndefcol=1\r\ntext=clRed\r\n") << "defcol"
        << "0" << QByteArray("[options]\r\ndefcol=0\r\ntext=clRed\r\n");
    QTest::newRow("the key keeps its spelling, blanks go")
        << QByteArray("[Options]\r\n  DEFCOL = 1 \r\n") << "defcol"
        << "0" << QByteArray("[Options]\r\nDEFCOL=0\r\n");
    QTest::newRow("only the first of repeated keys")
        << QByteArray("[options]\r\ntext=1\r\ntext=2\r\n") << "text"
        << "3" << QByteArray("[options]\r\ntext=3\r\ntext=2\r\n");
    // The new key goes after the last line that is not blank, so the blank line that separates the
    // sections stays in front of [other].
    QTest::newRow("adds the key after the section's last line")
        << QByteArray("[options]\r\ndefcol=0\r\n\r\n[other]\r\nx=1\r\n") << "text"
        << "clRed" << QByteArray("[options]\r\ndefcol=0\r\ntext=clRed\r\n\r\n[other]\r\nx=1\r\n");
    QTest::newRow("adds the key to an empty section")
        << QByteArray("[other]\r\n[options]\r\n[more]\r\n") << "text"
        << "1" << QByteArray("[other]\r\n[options]\r\ntext=1\r\n[more]\r\n");
    QTest::newRow("the key of another section is not touched")
        << QByteArray("[other]\r\ntext=1\r\n") << "text"
        << "2" << QByteArray("[other]\r\ntext=1\r\n\r\n[options]\r\ntext=2\r\n");
    // The last line has no break of its own: it gets one first, then come the blank line and the
    // new section.
    QTest::newRow("adds the section after a blank line")
        << QByteArray("; settings\r\n[other]\r\nx=1") << "font"
        << "Arial,12,clRed,1,0,0,0"
        << QByteArray(
               "; settings\r\n[other]\r\nx=1\r\n\r\n[options]\r\nfont=Arial,12,clRed,1,0,0,0\r\n");
    // The text already ends in a blank line, which serves as the separator.
    QTest::newRow("no second blank line")
        << QByteArray("[other]\r\nx=1\r\n\r\n") << "defcol"
        << "1" << QByteArray("[other]\r\nx=1\r\n\r\n[options]\r\ndefcol=1\r\n");
    QTest::newRow("LF-only file gets CR LF")
        << QByteArray("# hand\n[options]\ndefcol=1\ntext=clRed\n") << "defcol"
        << "0" << QByteArray("# hand\r\n[options]\r\ndefcol=0\r\ntext=clRed\r\n");
    // The commented-out defcol is not taken for the key. A line of blanks counts as blank, so the
    // new key goes above it, after "junk line".
    QTest::newRow("comments and odd lines stay")
        << QByteArray(";x\r\n[options]\r\n;defcol=7\r\njunk line\r\n  \r\n") << "defcol"
        << "1" << QByteArray(";x\r\n[options]\r\n;defcol=7\r\njunk line\r\ndefcol=1\r\n  \r\n");
    QTest::newRow("a face name with a comma is kept")
        << QByteArray() << "font"
        << "Foo, Bar,10,clBlack,0,0,0,0"
        << QByteArray("[options]\r\nfont=Foo, Bar,10,clBlack,0,0,0,0\r\n");
    // CR and LF turn into one blank each, hence two between a and b. A break kept in the value
    // would start a new line and could be read back as another key.
    QTest::newRow("line breaks in a value become blanks")
        << QByteArray() << "font"
        << "a\r\nb" << QByteArray("[options]\r\nfont=a  b\r\n");
    // The mark must not hide the header of the first line; if it did, a second [options] would be
    // appended.
    QTest::newRow("the byte-order mark stays, no second section")
        << QByteArray("\xEF\xBB\xBF[options]\r\ndefcol=1\r\n") << "defcol"
        << "0" << QByteArray("\xEF\xBB\xBF[options]\r\ndefcol=0\r\n");
    // The Chinese character has no byte in the code page and is written as a question mark; é and
    // the euro sign keep their single bytes.
    QTest::newRow("characters outside the code page")
        << QByteArray() << "font" << QStringLiteral("Caf\u00E9 \u20AC \u4E2D")
        << QByteArray("[options]\r\nfont=Caf\xE9 \x80 ?\r\n");
}

void IniDocumentTest::setsValues() {
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniDocument document = IniDocument::parse(before);
    document.setValue(u"options", key, value);
    QCOMPARE(document.toBytes(), after);
}

// NUL bytes and every other byte survive a rewrite; only the line breaks become CR LF.
void IniDocumentTest::keepsEveryByteOfOtherLines() {
    QByteArray other;
    // Builds one line from the 254 byte values other than CR and LF, which would split it. It sits
    // in another section, so setting defcol must not alter it.
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            other.append(char(byte));
    }
    // The pieces are joined as QByteArray, whose stored length carries the NUL at the start of the
    // line through.
    IniDocument document = IniDocument::parse("[x]\n" + other + "\n[options]\ndefcol=0\n");
    document.setValue(u"options", u"defcol", u"1");
    QCOMPARE(document.toBytes(), "[x]\r\n" + other + "\r\n[options]\r\ndefcol=1\r\n");
}

// The document needs no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(IniDocumentTest)
#include "tst_inidocument.moc"
