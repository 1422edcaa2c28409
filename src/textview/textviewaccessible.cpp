/*
 * Presents the text view to assistive technology as one run of characters addressed by offset,
 * while the view itself works in lines and columns. Queries build a fresh TextOffsets over the
 * view's current line store, convert between offsets and positions, and then ask or move the view.
 * Reading by unit meets in textAtOffset(): the before and after queries find a neighbouring offset
 * and pass it on, and text() decodes the result. In the other direction, static functions announce
 * caret, selection and text changes as events.
 */
#include "textviewaccessible.h"

#include "support/ansi.h"
#include "textmodel/linestore.h"
#include "textmodel/selectiongeometry.h"
#include "textmodel/textindex.h"
#include "textview.h"
#include "textview/textoffsets.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Span = TextOffsets::Span;

// The unit of text of a boundary type that holds an offset. A book's lines are its paragraphs,
// and it knows no sentences, so both are read by lines.
Span spanAt(const TextOffsets& offsets, int offset, QAccessible::TextBoundaryType type) {
    switch (type) {
    case QAccessible::CharBoundary:
        return {offset, std::min(offset + 1, offsets.characterCount())};
    case QAccessible::WordBoundary:
        return offsets.wordAt(offset);
    case QAccessible::NoBoundary:
        return {0, offsets.characterCount()};
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        break;
    }
    return offsets.lineAt(offset);
}

// A span cut to the most characters given at a time, keeping the offset inside it.
Span capped(Span span, int offset) {
    const int limit = TextViewAccessible::kMaxCharacters;
    if (span.end - span.start <= limit)
        return span;
    // The window is centred on the offset, then pushed back inside the span. With a limit of
    // 1048576 and a span from 0 to 3000000, offset 2000000 gives 1475712 to 2524288, and offset
    // 2900000 gives 1951424 to 3000000.
    const int start = std::clamp(offset - limit / 2, span.start, span.end - limit);
    return {start, start + limit};
}

} // namespace

TextViewAccessible::TextViewAccessible(TextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

QAccessibleInterface* TextViewAccessible::create(const QString& className, QObject* object) {
    // Null tells Qt that this factory does not serve the class. The cast relies on the class name
    // matching the object.
    if (className == QLatin1String("TextView"))
        return new TextViewAccessible(static_cast<TextView*>(object));
    return nullptr;
}

void TextViewAccessible::announceCaretMove(TextView& view) {
    QAccessibleTextCursorEvent event(&view,
                                     TextOffsets(view.lineStore()).offsetOf(view.caretPosition()));
    QAccessible::updateAccessibility(&event);
}

void TextViewAccessible::announceSelectionChange(TextView& view) {
    const TextOffsets offsets(view.lineStore());
    const int caret = offsets.offsetOf(view.caretPosition());
    Span selected{caret, caret};
    if (const std::optional<TextSelection> selection = view.selection()) {
        // The anchor may come after the caret, so the two are put in text order. std::minmax
        // returns references, which hold because the selection lives until the end of the if.
        const auto [first, last] = std::minmax(selection->anchor, selection->caret);
        selected = {offsets.offsetOf(first), offsets.offsetOf(last)};
    }
    QAccessibleTextSelectionEvent event(&view, selected.start, selected.end);
    // The event takes the range's end as its cursor by default, but a selection made backwards has
    // its caret at the start.
    event.setCursorPosition(caret);
    QAccessible::updateAccessibility(&event);
}

void TextViewAccessible::announceNewText(TextView& view) {
    QAccessibleEvent event(&view, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

TextView& TextViewAccessible::view() const {
    return *static_cast<TextView*>(widget());
}

TextOffsets TextViewAccessible::offsets() const {
    return TextOffsets(view().lineStore());
}

QAccessible::State TextViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast to the text interface matters: it is a second base with its own address, and void*
    // cannot carry the adjustment.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A stream is one selection; a block is one per line, each line's own columns.
int TextViewAccessible::selectionCount() const {
    const std::optional<TextSelection> selection = view().selection();
    if (!selection)
        return 0;
    if (selection->mode == SelectionMode::Stream)
        return 1;
    return std::abs(selection->caret.line - selection->anchor.line) + 1;
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const std::optional<TextSelection> selection = view().selection();
    if (!selection || selectionIndex < 0 || selectionIndex >= selectionCount())
        return;
    const TextOffsets offsets = this->offsets();
    const auto [first, last] = std::minmax(selection->anchor, selection->caret);
    if (selection->mode == SelectionMode::Stream) {
        *startOffset = offsets.offsetOf(first);
        *endOffset = offsets.offsetOf(last);
        return;
    }
    const int line = std::min(first.line, last.line) + selectionIndex;
    // A line where the geometry gives no span is still counted by selectionCount(), so it gets a
    // default span; skipping it would shift the later indexes.
    const ColumnSpan span =
        SelectionGeometry(*selection, view().lineStore()).spanOn(line).value_or(ColumnSpan{});
    *startOffset = offsets.offsetOf({line, span.start});
    *endOffset = offsets.offsetOf({line, span.end});
}

void TextViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int) {
    // Relies on placing the caret to drop the selection, even where the caret already is.
    view().setCaretPosition(view().caretPosition());
}

// The view holds one selection, so setting any of them replaces it.
void TextViewAccessible::setSelection(int, int startOffset, int endOffset) {
    const TextOffsets offsets = this->offsets();
    view().setSelection(
        {SelectionMode::Stream, offsets.positionOf(startOffset), offsets.positionOf(endOffset)});
}

int TextViewAccessible::cursorPosition() const {
    return offsets().offsetOf(view().caretPosition());
}

void TextViewAccessible::setCursorPosition(int position) {
    view().setCaretPosition(offsets().positionOf(position));
}

QString TextViewAccessible::text(int startOffset, int endOffset) const {
    const int count = characterCount();
    const int start = std::clamp(startOffset, 0, count);
    // An end before the start gives an empty string, and one too far is cut: in a text of 500
    // characters, 490 to 600 reads 490 to 500.
    const int end = std::clamp(endOffset, start, std::min(count, start + kMaxCharacters));
    return ansi::decode(view().lineStore().text().substr(byteIndex(start), byteIndex(end - start)));
}

// Offset -2 stands for the caret, as Qt's own text interfaces take it.
int TextViewAccessible::offsetOrCaret(int offset) const {
    return offset == -2 ? cursorPosition() : offset;
}

QString TextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const int at = offsetOrCaret(offset);
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (at < 0 || at > count || count == 0)
        return {};
    if (at == count && boundaryType == QAccessible::CharBoundary) {
        *startOffset = *endOffset = count;
        return {};
    }
    // At the end of the text, units other than a character are looked up from the last character,
    // so a caret there still reads the last line. The span is cut before text() is called, so that
    // the offsets reported match the string returned.
    const Span span = capped(spanAt(offsets(), std::min(at, count - 1), boundaryType), at);
    *startOffset = span.start;
    *endOffset = span.end;
    return text(span.start, span.end);
}

QString TextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    const int at = offsetOrCaret(offset);
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (at <= 0 || at > count)
        return {};
    // At the end of the text, the unit before is the one that holds the last character. Elsewhere,
    // in a line starting at 40, offset 50 gives start 40, and offset 39 then finds the line
    // before.
    const int start = at == count ? count : spanAt(offsets(), at, boundaryType).start;
    if (start == 0)
        return {};
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const int at = offsetOrCaret(offset);
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (at < 0 || at >= count)
        return {};
    // The span is taken uncut, so a line over the limit is passed whole and its end is where the
    // next one starts.
    const int end = spanAt(offsets(), at, boundaryType).end;
    // Without this check textAtOffset() would step back from the end of the text and return the
    // last unit again.
    if (end >= count)
        return {};
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

int TextViewAccessible::characterCount() const {
    return offsets().characterCount();
}

QRect TextViewAccessible::characterRect(int offset) const {
    const QRect local = view().characterRect(offsets().positionOf(offset));
    return {view().viewport()->mapToGlobal(local.topLeft()), local.size()};
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = view().viewport()->mapFromGlobal(point);
    // Inside the viewport the nearest position is taken, so blank space beside a short line still
    // gives an offset.
    if (!view().viewport()->rect().contains(local))
        return -1;
    return offsets().offsetOf(view().positionAt(local));
}

// Shows the start of the range: the caret stays where the reader left it.
void TextViewAccessible::scrollToSubstring(int startIndex, int) {
    const int line = offsets().positionOf(startIndex).line;
    if (line < view().topLine() || line >= view().topLine() + view().visibleLineCount())
        view().setTopLine(line);
}

// The text has one look throughout, so it is one run without attributes of its own.
QString TextViewAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
