/*
 * Checks what copying from a text view puts on the clipboard, and that the view leaves the copy
 * keys alone. Before each test row a fresh view is shown and the clipboard gets a known word, so
 * that a new copy, an emptied clipboard and an untouched one can be told apart. The copy rows set
 * a selection, call copy() directly and compare both the text and the formats offered.
 */
#include "textviewfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

namespace {

const QByteArray kText = "Dear caf\xe9 owner,\r\n"
                         "the tea was cold\r\n"
                         "\r\n"
                         "and the bill high";

QStringList clipboardFormats() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A null pointer counts as a clipboard that offers no formats, so callers need only look at
    // the list.
    return data ? data->formats() : QStringList();
}

} // namespace

class TextViewCopyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copy_data();
    void copy();
    void copyWithoutSelectionEmptiesTheClipboard();
    void viewIgnoresTheCopyKeys_data();
    void viewIgnoresTheCopyKeys();

private:
    std::unique_ptr<TextView> m_view;
};

void TextViewCopyTest::init() {
    m_view = shownView(kText);
    QVERIFY(m_view);
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
}

void TextViewCopyTest::cleanup() {
    m_view.reset();
}

void TextViewCopyTest::copy_data() {
    QTest::addColumn<TextSelection>("selection");
    QTest::addColumn<QString>("copied");
    QTest::newRow("code page letters within a line")
        << TextSelection{SelectionMode::Stream, {0, 5}, {0, 9}} << "caf\u00e9";
    QTest::newRow("over lines") << TextSelection{SelectionMode::Stream, {0, 10}, {1, 3}}
                                << "owner,\r\nthe";
    QTest::newRow("to the start of the next line: no break at the end")
        << TextSelection{SelectionMode::Stream, {1, 8}, {2, 0}} << "was cold";
    QTest::newRow("over an empty last line: one break removed")
        << TextSelection{SelectionMode::Stream, {1, 12}, {3, 0}} << "cold\r\n";
    QTest::newRow("block") << TextSelection{SelectionMode::Block, {0, 5}, {1, 9}}
                           << "caf\u00e9\r\nea w";
}

void TextViewCopyTest::copy() {
    QFETCH(TextSelection, selection);
    QFETCH(QString, copied);
    m_view->setSelection(selection);
    m_view->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // The whole list is compared, so a further format beside the plain text, such as HTML, fails
    // the test.
    QCOMPARE(clipboardFormats(), QStringList{QStringLiteral("text/plain")});
}

void TextViewCopyTest::copyWithoutSelectionEmptiesTheClipboard() {
    m_view->copy();
    QVERIFY(clipboardFormats().isEmpty());
}

// Copying is the program's command, whatever has the focus; the view leaves the keys to it.
void TextViewCopyTest::viewIgnoresTheCopyKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TextViewCopyTest::viewIgnoresTheCopyKeys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // With this selection a copy made by the view would replace "earlier" with "café".
    m_view->setSelection({SelectionMode::Stream, {0, 5}, {0, 9}});
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key(key), modifiers);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("earlier"));
}

QTEST_MAIN(TextViewCopyTest)
#include "tst_textviewcopy.moc"
