#include "textviewfixture.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Line 0 is empty, so a caret there stands alone; line 1 has blanks to colour without glyphs.
const QByteArray kText = "\r\n"
                         "a      b\r\n"
                         "end";

const QColor kBackground(204, 230, 255);
const QColor kNavy(0, 0, 128);

} // namespace

class TextViewPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickTakesFocus();
    void selectionShownOnlyWithFocus();
    void foundMarkIsBlackBehindLime();
    void caretShownOnlyWhenNotHidden();
    void backgroundColorIsSettable();

private:
    QColor pixelAt(int line, int displayColumn) const;
    void focusView();

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_edit = nullptr;
    TextView* m_view = nullptr;
};

void TextViewPaintingTest::init() {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_edit = new QLineEdit(m_window.get());
    m_view = new TextView(m_window.get());
    layout->addWidget(m_edit);
    layout->addWidget(m_view);
    m_view->load(bufferOf(kText));
    m_window->resize(400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_edit->setFocus();
    QTRY_VERIFY(m_edit->hasFocus());
}

void TextViewPaintingTest::cleanup() {
    m_window.reset();
}

// The middle of a cell of a visible line, where a blank shows only its background.
QColor TextViewPaintingTest::pixelAt(int line, int displayColumn) const {
    const QPoint cell = pointAt(*m_view, line, displayColumn);
    const qreal cellWidth = QFontMetrics(m_view->textFont()).horizontalAdvance(QLatin1Char('x'));
    const QImage image = m_view->viewport()->grab().toImage();
    return image.pixelColor(cell.x() + qRound(cellWidth / 2) - 1, cell.y());
}

void TextViewPaintingTest::focusView() {
    m_view->setFocus();
    QTRY_VERIFY(m_view->hasFocus());
}

void TextViewPaintingTest::clickTakesFocus() {
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, pointAt(*m_view, 1, 2));
    QVERIFY(m_view->hasFocus());
}

void TextViewPaintingTest::selectionShownOnlyWithFocus() {
    m_view->setSelection({SelectionMode::Stream, {1, 1}, {1, 6}});
    QCOMPARE(pixelAt(1, 3), kBackground);
    focusView();
    QCOMPARE(pixelAt(1, 3), kNavy);
    QCOMPARE(pixelAt(1, 6), kBackground);
    m_edit->setFocus();
    QTRY_VERIFY(!m_view->hasFocus());
    QCOMPARE(pixelAt(1, 3), kBackground);
}

void TextViewPaintingTest::foundMarkIsBlackBehindLime() {
    m_view->showFoundMark({1, 2, 5}, {1, 5});
    QCOMPARE(pixelAt(1, 3), QColor(Qt::black));
    QCOMPARE(pixelAt(1, 5), kBackground);
}

void TextViewPaintingTest::caretShownOnlyWhenNotHidden() {
    focusView();
    const QPoint caret = pointAt(*m_view, 0, 0);
    const auto caretPixel = [&] { return m_view->viewport()->grab().toImage().pixelColor(caret); };
    QVERIFY(m_view->isCaretHidden());
    QCOMPARE(caretPixel(), kBackground);
    m_view->setCaretHidden(false);
    QCOMPARE(caretPixel(), m_view->textColor());
    m_edit->setFocus();
    QTRY_VERIFY(!m_view->hasFocus());
    QCOMPARE(caretPixel(), kBackground);
}

void TextViewPaintingTest::backgroundColorIsSettable() {
    const QColor yellow(255, 255, 0);
    QCOMPARE(m_view->backgroundColor(), kBackground);
    m_view->setBackgroundColor(yellow);
    QCOMPARE(pixelAt(1, 3), yellow);
    QCOMPARE(m_view->viewport()->grab().toImage().pixelColor(2, 2), yellow);
}

QTEST_MAIN(TextViewPaintingTest)
#include "tst_textviewpainting.moc"
