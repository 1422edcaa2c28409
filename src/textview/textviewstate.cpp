#include "textviewstate.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxHorizontalOffset = std::numeric_limits<int>::max() / 2;

} // namespace

TextView::State::State(QAbstractScrollArea& area)
    : area(area) {}

int TextView::State::topLine() const {
    return area.verticalScrollBar()->value();
}

// Any line may become the top line, leaving blank space below the end of the text; the scroll
// range stretches to reach it.
void TextView::State::setTopLine(int line) {
    QScrollBar* bar = area.verticalScrollBar();
    const int top = std::clamp(line, 0, store().lastLine());
    if (top > bar->maximum())
        bar->setMaximum(top);
    bar->setValue(top);
}

void TextView::State::scrollBy(int lines) {
    area.verticalScrollBar()->setValue(topLine() + lines);
}

int TextView::State::visibleLineCount() const {
    return area.viewport()->height() / renderer.lineHeight();
}

// The reader's own scrolling (keys, wheel, scroll bar) stops at the last full page. Only a jump
// or an explicit top line goes further, and the range reaches that far while the view stays there.
void TextView::State::updateScrollRange() {
    QScrollBar* bar = area.verticalScrollBar();
    const int lastFullPage = std::max(0, store().lineCount() - std::max(1, visibleLineCount()));
    bar->setRange(0, std::max(lastFullPage, topLine()));
    bar->setPageStep(std::max(1, visibleLineCount()));
}

void TextView::State::scrollToShow(int line) {
    const int wholeLines = std::max(1, visibleLineCount());
    if (line < topLine())
        setTopLine(line);
    else if (line > topLine() + wholeLines - 1)
        setTopLine(line - (wholeLines - 1));
}

// A line of hundreds of millions of characters reaches beyond the pixels an int counts; the text
// then stops moving at that limit rather than overflowing.
void TextView::State::scrollSidewaysToShow(qreal left, qreal right) {
    qreal offset = horizontalOffset;
    const qreal rightEdge = std::ceil(right);
    if (rightEdge - offset > area.viewport()->width())
        offset = rightEdge - area.viewport()->width();
    const qreal leftEdge = std::floor(left);
    if (leftEdge - offset < renderer.style().leftIndent)
        offset = leftEdge - renderer.style().leftIndent;
    horizontalOffset = static_cast<int>(std::clamp<qreal>(offset, 0, kMaxHorizontalOffset));
}

// A block's corner may lie past the end of its line, and the block reaches that far; any other
// caret is shown at the end of a shorter line.
void TextView::State::followCaret() {
    if (store().lineCount() == 0) {
        horizontalOffset = 0;
        return;
    }
    const bool inBlock = selection && selection->mode == SelectionMode::Block;
    const int column = inBlock ? caret.column : store().clamped(caret).column;
    const qreal x = renderer.xOf(store().line(caret.line), column);
    scrollSidewaysToShow(x, x + TextRenderer::kCaretWidth);
}

void TextView::State::placeCaret(TextPosition position) {
    caret = position;
    selection.reset();
    found.reset();
    scrollToShow(caret.line);
    followCaret();
    area.viewport()->update();
}

void TextView::State::selectTo(TextPosition anchor, TextPosition to, SelectionMode mode) {
    caret = to;
    const TextSelection chosen{mode, anchor, to};
    selection = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    found.reset();
    scrollToShow(caret.line);
    followCaret();
    area.viewport()->update();
}

void TextView::State::move(CaretMove how, std::optional<SelectionMode> selecting) {
    const int pageLines = std::max(1, visibleLineCount() - 1);
    if (how == CaretMove::PageUp)
        scrollBy(-pageLines);
    if (how == CaretMove::PageDown)
        scrollBy(pageLines);
    // Selecting carries on with the selection there is, in its own mode.
    const std::optional<SelectionMode> mode =
        selecting && selection ? std::optional(selection->mode) : selecting;
    const TextPosition to =
        movedCaret(store(), caret, how, pageLines, mode.value_or(SelectionMode::Stream));
    if (!mode) {
        placeCaret(to);
        return;
    }
    selectTo(selection ? selection->anchor : caret, to, *mode);
}

TextPosition TextView::State::positionAt(QPoint point, PastLineEnd past) const {
    if (store().lineCount() == 0)
        return {};
    const int offset = point.y() >= 0 ? point.y() / renderer.lineHeight() : -1;
    const int line = std::clamp(topLine() + offset, 0, store().lineCount() - 1);
    return {line, renderer.columnAt(store().line(line), point.x() + horizontalOffset, past)};
}
