/*
 * Turns key, mouse, menu and focus events into caret moves, selections and popups, with the view's
 * State doing the moving and selecting. A left press stores an anchor and a mode in the drag,
 * mouse moves select from that anchor, and the release ends the drag. Handlers that move the caret
 * create a ChangeAnnouncer before they touch the state, because it compares the state at its
 * creation with the state when the handler returns.
 */
#include "textview.h"
#include "textview/textviewstate.h"
#include "ui/popupopening.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The standard key mapping; Shift extends the selection, and no key edits the text.
std::optional<CaretMove> caretMoveFor(const QKeyEvent& event) {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Left:
        return control ? CaretMove::WordLeft : CaretMove::Left;
    case Qt::Key_Right:
        return control ? CaretMove::WordRight : CaretMove::Right;
    case Qt::Key_Up:
        return CaretMove::Up;
    case Qt::Key_Down:
        return CaretMove::Down;
    case Qt::Key_PageUp:
        return CaretMove::PageUp;
    case Qt::Key_PageDown:
        return CaretMove::PageDown;
    case Qt::Key_Home:
        return control ? CaretMove::TextStart : CaretMove::LineStart;
    case Qt::Key_End:
        return control ? CaretMove::TextEnd : CaretMove::LineEnd;
    default:
        return std::nullopt;
    }
}

bool isMenuKey(const QKeyEvent& event) {
    // The keypad flag only tells where the key sits, so it must not spoil the exact comparisons
    // below.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// Under the caret's character, kept inside the viewport when the caret is scrolled out of it.
QPoint caretMenuPoint(const TextView& view) {
    const QRect caret = view.characterRect(view.caretPosition());
    const QRect area = view.viewport()->rect();
    // bottom() is the last pixel row inside a rectangle. In a viewport 300 pixels high, a caret
    // ending at row 339 gives 340, clamped to 299.
    const QPoint below(std::clamp(caret.left(), area.left(), area.right()),
                       std::clamp(caret.bottom() + 1, area.top(), area.bottom()));
    return view.viewport()->mapToGlobal(below);
}

SelectionMode selectionModeFor(const QMouseEvent& event) {
    return event.modifiers().testFlag(Qt::AltModifier) ? SelectionMode::Block
                                                       : SelectionMode::Stream;
}

// A block is a rectangle on the screen, so its corners may lie past the ends of short lines.
PastLineEnd pastLineEndFor(SelectionMode mode) {
    return mode == SelectionMode::Block ? PastLineEnd::Extend : PastLineEnd::Clamp;
}

} // namespace

void TextView::keyPressEvent(QKeyEvent* event) {
    if (isMenuKey(*event)) {
        if (d->contextMenu)
            openPopup(*d->contextMenu, caretMenuPoint(*this), PopupRequest::WithoutMouse);
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers moveModifiers =
        Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier;
    const std::optional<CaretMove> move = caretMoveFor(*event);
    // With Alt or Meta held the key is not the view's: Qt passes an ignored key event on to the
    // parent.
    if (!move || (event->modifiers() & ~moveModifiers)) {
        event->ignore();
        return;
    }
    const bool selecting = event->modifiers().testFlag(Qt::ShiftModifier);
    const ChangeAnnouncer announcer(*this);
    // Stream is just the mode to start with; State::move() keeps the mode of an existing
    // selection, so Shift with an arrow goes on extending a block.
    d->move(*move, selecting ? std::optional(SelectionMode::Stream) : std::nullopt);
    event->accept();
}

void TextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const SelectionMode mode = selectionModeFor(*event);
    const TextPosition at = d->positionAt(event->position().toPoint(), pastLineEndFor(mode));
    const ChangeAnnouncer announcer(*this);
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        // Shift-click keeps the anchor: a selection from column 3 to 10, clicked at 20, becomes 3
        // to 20. The mode comes from this click, so Alt can turn a stream into a block.
        const TextPosition anchor = d->selection ? d->selection->anchor : d->caret;
        d->selectTo(anchor, at, mode);
        d->drag = State::Drag{anchor, mode};
    } else {
        d->placeCaret(at);
        d->drag = State::Drag{at, mode};
    }
    event->accept();
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
    if (!d->drag || !event->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const TextPosition at =
        d->positionAt(event->position().toPoint(), pastLineEndFor(d->drag->mode));
    const ChangeAnnouncer announcer(*this);
    // The mode is the one stored at the press, so releasing Alt midway changes nothing. Above the
    // viewport, positionAt() gives the line before the top one and selectTo() scrolls to show it.
    d->selectTo(d->drag->anchor, at, d->drag->mode);
    event->accept();
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    d->drag.reset();
    event->accept();
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const TextPosition at = d->positionAt(event->position().toPoint());
    const WordSpan word = wordAt(d->store(), at);
    const ChangeAnnouncer announcer(*this);
    // With no drag, moving the mouse before the button is released leaves the word selected as it
    // is.
    d->drag.reset();
    d->selectTo({at.line, word.start}, {at.line, word.end}, SelectionMode::Stream);
    event->accept();
}

// A right-click opens the menu at the mouse; the platform's own menu key, at the caret.
void TextView::contextMenuEvent(QContextMenuEvent* event) {
    if (d->contextMenu) {
        if (event->reason() == QContextMenuEvent::Mouse)
            openPopup(*d->contextMenu, event->globalPos(), PopupRequest::ByMouse);
        else
            openPopup(*d->contextMenu, caretMenuPoint(*this), PopupRequest::WithoutMouse);
    }
    // Accepted even without a menu, so the event does not go on to the parent.
    event->accept();
}

void TextView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The text is painted on the viewport, a widget of its own, so that is what must be repainted.
    viewport()->update();
}

void TextView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
