/*
 * Runs a text-to-integer conversion over a table of texts it must accept and a table of texts it
 * must refuse. Accepted texts go through both parseInteger, with its optional result, and
 * toInteger, with a plain one, so the two have to agree. Refused texts must give an empty
 * optional, and one of them is used again to fix the wording of the error toInteger raises.
 */
#include "support/integer.h"
#include "support/raisederror.h"

#include <QTest>

class IntegerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesNumbers_data();
    void parsesNumbers();
    void rejectsNonIntegers_data();
    void rejectsNonIntegers();
    void errorNamesTheText();
};

void IntegerTest::parsesNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "120" << 120;
    QTest::newRow("leading blanks") << "  12" << 12;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus") << "-250" << -250;
    QTest::newRow("blanks then sign") << "  -3" << -3;
    QTest::newRow("leading zeros") << "007" << 7;
    // 0xFF * 65536 + 0xA54A = 16711680 + 42314.
    QTest::newRow("dollar hex") << "$00FFA54A" << 16753994;
    QTest::newRow("x hex") << "x1F" << 31;
    QTest::newRow("X hex") << "XfF" << 255;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("0X hex") << "0X10" << 16;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("0x0") << "0x0" << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The literal 2147483648 does not fit an int, so the smallest value is reached by subtraction.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    // Hex digits fill the bits as they stand, sign bit included, while decimal stops at
    // 2147483647.
    QTest::newRow("hex uses all 32 bits") << "$FFFFFFFF" << -1;
}

void IntegerTest::parsesNumbers() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(parseInteger(text), std::optional<std::int32_t>(value));
    QCOMPARE(toInteger(text), value);
}

void IntegerTest::rejectsNonIntegers_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("sign only") << "-";
    QTest::newRow("prefix only") << "$";
    QTest::newRow("0x only") << "0x";
    QTest::newRow("letters") << "yes";
    QTest::newRow("decimal with hex digit") << "12a";
    // Leading blanks are skipped, but a tab is not.
    QTest::newRow("tab before") << "\t5";
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("too small") << "-2147483649";
    QTest::newRow("hex too large") << "$100000000";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("blank after sign") << "- 1";
    QTest::newRow("ampersand text") << "B&5";
}

void IntegerTest::rejectsNonIntegers() {
    QFETCH(QString, text);
    QCOMPARE(parseInteger(text), std::nullopt);
}

void IntegerTest::errorNamesTheText() {
    QCOMPARE(errorOf([] { toInteger(QStringLiteral("B&5")); }),
             QStringLiteral("'B&5' is not a valid integer value"));
}

QTEST_GUILESS_MAIN(IntegerTest)
#include "tst_integer.moc"
