#include "textviewstate.h"

#include <QScrollBar>
#include <algorithm>

TextView::State::State(QAbstractScrollArea& area)
    : area(area) {}

int TextView::State::topLine() const {
    return area.verticalScrollBar()->value();
}

void TextView::State::setTopLine(int line) {
    area.verticalScrollBar()->setValue(line);
}

int TextView::State::visibleLineCount() const {
    return area.viewport()->height() / renderer.lineHeight();
}

// The range reaches the last line, not the last full page: a jump may put any line at the top,
// leaving blank space below the end of the text.
void TextView::State::updateScrollRange() {
    QScrollBar* bar = area.verticalScrollBar();
    bar->setRange(0, std::max(0, store.lineCount() - 1));
    bar->setPageStep(std::max(1, visibleLineCount()));
}

void TextView::State::scrollToShow(int line) {
    const int wholeLines = std::max(1, visibleLineCount());
    if (line < topLine())
        setTopLine(line);
    else if (line > topLine() + wholeLines - 1)
        setTopLine(line - (wholeLines - 1));
}

TextPosition TextView::State::clamped(TextPosition position) const {
    if (store.lineCount() == 0)
        return {};
    const int line = std::clamp(position.line, 0, store.lineCount() - 1);
    return {line, std::clamp(position.column, 0, store.lineLength(line))};
}

void TextView::State::placeCaret(TextPosition position) {
    caret = position;
    selection.reset();
    found.reset();
    scrollToShow(caret.line);
    area.viewport()->update();
}

void TextView::State::selectTo(TextPosition anchor, TextPosition to, SelectionMode mode) {
    caret = to;
    const TextSelection chosen{mode, anchor, to};
    selection = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    found.reset();
    scrollToShow(caret.line);
    area.viewport()->update();
}

void TextView::State::move(CaretMove how, std::optional<SelectionMode> selecting) {
    const int pageLines = std::max(1, visibleLineCount() - 1);
    if (how == CaretMove::PageUp)
        setTopLine(topLine() - pageLines);
    if (how == CaretMove::PageDown)
        setTopLine(topLine() + pageLines);
    const TextPosition to = movedCaret(store, caret, how, pageLines);
    if (!selecting) {
        placeCaret(to);
        return;
    }
    const TextPosition anchor = selection ? selection->anchor : caret;
    selectTo(anchor, to, selection ? selection->mode : *selecting);
}

TextPosition TextView::State::positionAt(QPoint point) const {
    if (store.lineCount() == 0)
        return {};
    const int offset = point.y() >= 0 ? point.y() / renderer.lineHeight() : -1;
    const int line = std::clamp(topLine() + offset, 0, store.lineCount() - 1);
    return {line, renderer.columnAt(store.line(line), point.x())};
}
