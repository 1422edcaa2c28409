/*
 * Shows a text in a scrolling widget and keeps its caret, selection, found mark and sideways
 * offset in a State object. Methods that change the caret or selection create a ChangeAnnouncer
 * before they touch the state, so it spans the whole change. paintEvent then gathers the state
 * into LineMarks and leaves the drawing to the renderer. The view's own caret and selection
 * signals are passed on to TextViewAccessible.
 */
#include "textview.h"

#include "support/ansi.h"
#include "textmodel/selectiongeometry.h"
#include "textview/textviewaccessible.h"
#include "textview/textviewstate.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>

namespace {

// The program may carry its own I-beam picture, its hot spot in the middle of the beam;
// otherwise the platform's serves.
QCursor textCursor() {
    const QString picture = QStringLiteral(":/ibeam.png");
    if (QFile::exists(picture))
        return QCursor(QPixmap(picture), 15, 15);
    return QCursor(Qt::IBeamCursor);
}

} // namespace

TextView::TextView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , d(std::make_unique<State>(*this)) {
    // With this bar off, sideways movement is kept in the state's horizontalOffset, which painting
    // and characterRect subtract from the text's x.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setTracking(true);
    verticalScrollBar()->setSingleStep(1);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(textCursor());
    d->updateScrollRange();
    connect(this, &TextView::caretPositionChanged, this,
            [this] { TextViewAccessible::announceCaretMove(*this); });
    connect(this, &TextView::selectionChanged, this,
            [this] { TextViewAccessible::announceSelectionChange(*this); });
}

// Defaulted here, where textviewstate.h is included, because unique_ptr needs the complete State
// to delete it.
TextView::~TextView() = default;

void TextView::clear() {
    setText(std::make_shared<LineStore>());
}

void TextView::load(TextBuffer text) {
    auto store = std::make_shared<LineStore>();
    // The store is filled while it is still reached through a non-const pointer; as a SharedText
    // it can only be read.
    store->load(std::move(text));
    setText(std::move(store));
}

void TextView::setText(SharedText text) {
    const ChangeAnnouncer announcer(*this);
    d->text = std::move(text);
    // These all refer to places in the old text, so none may outlive it. Other holders of the old
    // SharedText are not affected.
    d->caret = {};
    d->selection.reset();
    d->found.reset();
    d->drag.reset();
    d->horizontalOffset = 0;
    d->updateScrollRange();
    d->setTopLine(0);
    viewport()->update();
    // This runs with the new text fully in place, but before the announcer is destroyed at the end
    // of the scope.
    TextViewAccessible::announceNewText(*this);
}

int TextView::lineCount() const {
    return d->store().lineCount();
}

QString TextView::lineText(int line) const {
    if (line < 0 || line >= lineCount())
        return {};
    return d->store().lineText(line);
}

const LineStore& TextView::lineStore() const {
    return d->store();
}

const SharedText& TextView::text() const {
    return d->text;
}

int TextView::topLine() const {
    return d->topLine();
}

void TextView::setTopLine(int line) {
    d->setTopLine(line);
}

int TextView::visibleLineCount() const {
    return d->visibleLineCount();
}

void TextView::setCaretLine(int line) {
    const ChangeAnnouncer announcer(*this);
    // Only the line is clamped here; the column is handed on as it is, even if the new line is
    // shorter.
    d->placeCaret({std::clamp(line, 0, d->store().lastLine()), d->caret.column});
}

void TextView::jumpToLine(int line) {
    const ChangeAnnouncer announcer(*this);
    const TextPosition target = d->store().clamped({line, 0});
    d->placeCaret(target);
    const int k = visibleLineCount();
    const int aboveTarget = k > 1 ? (k - 1) / 2 : 0;
    const int top = target.line - aboveTarget;
    d->setTopLine(top < 1 ? 0 : top);
}

TextPosition TextView::caretPosition() const {
    return d->caret;
}

void TextView::setCaretPosition(TextPosition position) {
    const ChangeAnnouncer announcer(*this);
    d->placeCaret(d->store().clamped(position));
}

bool TextView::hasSelection() const {
    return d->selection.has_value();
}

std::optional<TextSelection> TextView::selection() const {
    return d->selection;
}

void TextView::setSelection(const TextSelection& selection) {
    const ChangeAnnouncer announcer(*this);
    // Both ends are clamped in either mode, so a block set here has no corner past the end of its
    // line.
    d->selectTo(d->store().clamped(selection.anchor), d->store().clamped(selection.caret),
                selection.mode);
}

bool TextView::caretInSelection() const {
    return d->selection && SelectionGeometry(*d->selection, d->store()).contains(d->caret);
}

QByteArray TextView::selectedText() const {
    if (!d->selection)
        return {};
    return SelectionGeometry(*d->selection, d->store()).text();
}

void TextView::copy() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!hasSelection()) {
        // Copying without a selection empties the clipboard instead of leaving its former
        // contents.
        clipboard->clear();
        return;
    }
    // The selection's lines are joined by CR LF, so the loop below drops one final break: text
    // ending in CR LF CR LF keeps the first pair.
    QByteArray text = selectedText();
    // A line break at the very end: at most two characters, each CR or LF.
    for (int i = 0; i < 2 && (text.endsWith('\r') || text.endsWith('\n')); ++i)
        text.chop(1);
    clipboard->setText(ansi::decode(std::string_view(text.constData(), text.size())));
}

void TextView::showFoundMark(const FoundMark& mark, TextPosition caretAfter) {
    const ChangeAnnouncer announcer(*this);
    // The caret is written straight to the state, not through placeCaret, because the mark is what
    // has to be scrolled into view first. The mark's line is used unclamped and must exist in the
    // text.
    d->caret = d->store().clamped(caretAfter);
    d->found = mark;
    d->scrollToShow(mark.line);
    const std::string_view line = d->store().line(mark.line);
    // xOf measures with the text not moved, so both edges are independent of the present sideways
    // offset.
    d->scrollSidewaysToShow(d->renderer.xOf(line, mark.startColumn),
                            d->renderer.xOf(line, mark.endColumn));
    d->followCaret();
    viewport()->update();
}

std::optional<FoundMark> TextView::foundMark() const {
    return d->found;
}

int TextView::horizontalOffset() const {
    return d->horizontalOffset;
}

QRect TextView::characterRect(TextPosition position) const {
    const std::string_view line =
        d->store().lineCount() > 0 ? d->store().line(d->store().clamped(position).line) : "";
    const qreal left = d->renderer.xOf(line, position.column) - d->horizontalOffset;
    // Taking the next column's left edge as the right one gives a tab its full width and a column
    // past the line's end the width of a blank.
    const qreal right = d->renderer.xOf(line, position.column + 1) - d->horizontalOffset;
    const int top = (position.line - topLine()) * d->renderer.lineHeight();
    return QRectF(left, top, right - left, d->renderer.lineHeight()).toAlignedRect();
}

TextPosition TextView::positionAt(QPoint point) const {
    return d->positionAt(point);
}

bool TextView::isCaretHidden() const {
    return d->caretHidden;
}

void TextView::setCaretHidden(bool hidden) {
    d->caretHidden = hidden;
    viewport()->update();
}

QColor TextView::backgroundColor() const {
    return d->renderer.style().background;
}

void TextView::setBackgroundColor(const QColor& color) {
    // One State method serves the font and the colours, as it takes a pointer to the TextStyle
    // member to change.
    d->setStyle(&TextStyle::background, color);
}

QFont TextView::textFont() const {
    return d->renderer.style().font;
}

void TextView::setTextFont(const QFont& font) {
    d->setStyle(&TextStyle::font, font);
}

QColor TextView::textColor() const {
    return d->renderer.style().text;
}

void TextView::setTextColor(const QColor& color) {
    d->setStyle(&TextStyle::text, color);
}

void TextView::setContextMenu(QMenu* menu) {
    d->contextMenu = menu;
}

void TextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The selection shows only while the view has the focus, and so does a shown caret.
    std::optional<SelectionGeometry> selection;
    if (d->selection && hasFocus())
        selection.emplace(*d->selection, d->store());
    LineMarks marks;
    // The marks only point to the geometry, so the local optional must live until paint returns.
    // The found mark below does not depend on the focus.
    marks.selection = selection ? &*selection : nullptr;
    marks.found = d->found;
    if (!d->caretHidden && hasFocus())
        marks.caret = d->caret;
    d->renderer.paint(painter, d->store(), topLine(), viewport()->rect(), marks,
                      d->horizontalOffset);
}

void TextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The new height can change how many lines fit, so the range is brought up to date before the
    // caret is followed.
    d->updateScrollRange();
    d->followCaret();
}

// The scroll bar counts lines, so the whole page is painted anew rather than moved by pixels. A
// range stretched by a jump shrinks back as the reader scrolls up again.
void TextView::scrollContentsBy(int, int) {
    // The distances passed in are ignored, since paintEvent reads the top line afresh.
    d->updateScrollRange();
    viewport()->update();
}
