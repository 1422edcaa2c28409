/*
 * Checks the code page conversion both ways: all 256 bytes survive decoding and encoding, and a
 * table of texts encodes to exact bytes.
 */
#include "support/ansi.h"

#include <QTest>

class AnsiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyByteEncodesBack();
    void encodes_data();
    void encodes();
};

void AnsiTest::everyByteEncodesBack() {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.append(char(byte));
    // The length is given because the first byte is zero, where a C string would end.
    QCOMPARE(ansi::encode(ansi::decode(std::string_view(bytes.constData(), 256))), bytes);
}

void AnsiTest::encodes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << "Courier New,10" << QByteArray("Courier New,10");
    QTest::newRow("Latin-1") << QStringLiteral("caf\u00E9") << QByteArray("caf\xE9");
    QTest::newRow("code page letters")
        << QStringLiteral("\u20AC\u201C\u0178") << QByteArray("\x80\x93\x9F");
    // Each character without a byte in the code page becomes one question mark: four characters
    // in, four bytes out.
    QTest::newRow("outside the code page")
        << QStringLiteral("a\u4E2Db\u0100") << QByteArray("a?b?");
}

void AnsiTest::encodes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ansi::encode(text), bytes);
}

QTEST_GUILESS_MAIN(AnsiTest)
#include "tst_ansi.moc"
