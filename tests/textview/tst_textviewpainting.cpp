/*
 * Checks the colours that a text view and its renderer paint, by grabbing images and comparing
 * pixels. The view shares a window with a line edit that holds the focus when a test starts, so a
 * test that needs a focused view moves the focus itself. The last test leaves the view out and
 * calls the renderer directly, comparing a painting at the origin with a shifted one.
 */
#include "textmodel/linestore.h"
#include "textmodel/selectiongeometry.h"
#include "textview/textrenderer.h"
#include "textviewfixture.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Line 0 is empty, so a caret there stands alone; line 1 has blanks to colour without glyphs.
const QByteArray kText = "\r\n"
                         "a      b\r\n"
                         "end";

// The view's default background, which backgroundColorIsSettable() confirms before setting
// another.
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
    void rendererPaintsIntoAnyRectangle_data();
    void rendererPaintsIntoAnyRectangle();

private:
    QColor pixelAt(int line, int displayColumn) const;
    void focusView();

    // Owns the edit and the view as its child widgets, so the two plain pointers below are valid
    // just as long as this window lives.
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
    // A widget gets the keyboard focus only in the active window, so this wait has to come before
    // setFocus().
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
    // grab() paints the viewport on the spot, so a change made just before shows without waiting
    // for a repaint.
    const QImage image = m_view->viewport()->grab().toImage();
    // pointAt() gives the left side of the cell, where the caret is drawn. Half a cell less one
    // pixel leads to the middle: 3 pixels for a cell 8 wide.
    return image.pixelColor(cell.x() + qRound(cellWidth / 2) - 1, cell.y());
}

void TextViewPaintingTest::focusView() {
    m_view->setFocus();
    QTRY_VERIFY(m_view->hasFocus());
}

// The edit has the focus after init(), so finding it on the view shows that the click moved it.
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

// The edit keeps the focus here: a found mark is shown without it, unlike a selection. The mark
// covers columns 2 to 4, since its end, 5, is not part of it.
void TextViewPaintingTest::foundMarkIsBlackBehindLime() {
    m_view->showFoundMark({1, 2, 5}, {1, 5});
    QCOMPARE(pixelAt(1, 3), QColor(Qt::black));
    QCOMPARE(pixelAt(1, 5), kBackground);
}

// The caret needs two things to be seen: it must not be hidden, which it is by default, and the
// view must have the focus. The test turns on one after the other, then takes the focus away
// again.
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
    // The corner of the viewport must take the new colour as well, not just the cells of the text.
    QCOMPARE(m_view->viewport()->grab().toImage().pixelColor(2, 2), yellow);
}

void TextViewPaintingTest::rendererPaintsIntoAnyRectangle_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("page margins") << QPoint(37, 53);
    QTest::newRow("left margin only") << QPoint(11, 0);
    QTest::newRow("top margin only") << QPoint(0, 29);
}

// A printed page is painted into the rectangle inside its margins: everything lands shifted by the
// margins, and nothing outside the rectangle is touched.
void TextViewPaintingTest::rendererPaintsIntoAnyRectangle() {
    QFETCH(QPoint, offset);
    LineStore store;
    store.load(bufferOf("not painted: above the first line\r\n"
                        "a line far longer than the narrow area is wide\r\n"
                        "\tselected, with a caret\r\n"
                        "found here, half shown\r\n"
                        "not painted: below the area"));
    const TextStyle style;
    const TextRenderer renderer(style);
    const SelectionGeometry selection({SelectionMode::Stream, {1, 30}, {2, 4}}, store);
    // The marks hold a pointer to the selection, so it has to outlive the painting.
    const LineMarks marks{&selection, FoundMark{3, 0, 5}, TextPosition{2, 2}};
    const QSize area(180, renderer.lineHeight() * 5 / 2);
    const QColor untouched(Qt::magenta);
    const auto painted = [&](QPoint origin) {
        // The image is 80 pixels larger than the area both ways. The largest offset, 37 and 53,
        // still leaves 43 free on the right and 27 below, where painting past the area would show.
        QImage image(area + QSize(80, 80), QImage::Format_RGB32);
        image.fill(untouched);
        QPainter painter(&image);
        renderer.paint(painter, store, 1, QRect(origin, area), marks);
        return image;
    };
    const QImage atOrigin = painted({0, 0});
    const QImage shifted = painted(offset);

    // Two blank images would also be equal, so first make sure that the background, text, mark and
    // selection colours were really painted.
    QSet<QRgb> colours;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            colours.insert(atOrigin.pixel(x, y));
    for (const QColor shown :
         {style.background, style.text, style.foundBackground, style.selectionBackground})
        QVERIFY2(colours.contains(shown.rgb()), qPrintable(shown.name()));

    const QRect inside(offset, area);
    for (int y = 0; y < shifted.height(); ++y)
        for (int x = 0; x < shifted.width(); ++x) {
            // A pixel inside is looked up in the unshifted image: with the offset 37, 53, pixel
            // (40, 60) must equal (3, 7).
            const QRgb expected = inside.contains(x, y)
                                      ? atOrigin.pixel(x - offset.x(), y - offset.y())
                                      : untouched.rgb();
            if (shifted.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
        }
}

QTEST_MAIN(TextViewPaintingTest)
#include "tst_textviewpainting.moc"
