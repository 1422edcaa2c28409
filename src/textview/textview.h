#pragma once

#include "support/textbuffer.h"
#include "textmodel/sharedtext.h"
#include "textmodel/textposition.h"

#include <QAbstractScrollArea>
#include <optional>

class LineStore;
class QMenu;

// The reader's read-only text view. It holds a whole book as its bytes and a table of line starts,
// paints only the lines on screen, never wraps, and moves a caret (which may be hidden) and a
// stream or block selection with the keyboard and the mouse.
class TextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    // Text. Showing a text, clearing and loading leave the caret at line 0, column 0 and the top
    // line at 0. The view shares the text it shows and never changes it.
    void setText(SharedText text);
    void clear();
    void load(TextBuffer text);
    int lineCount() const;
    QString lineText(int line) const;
    // The text's bytes in the book's code page and its line starts, for searching and printing;
    // valid until the next load or clear.
    const LineStore& lineStore() const;
    // The same text, for work that must keep reading it whatever the view shows next.
    const SharedText& text() const;

    // Scrolling. k, the number of whole lines that fit in the view's height, may be 0.
    int topLine() const;
    void setTopLine(int line);
    int visibleLineCount() const;
    // Caret to line n (clamped to the text, column kept); the view scrolls by the least amount
    // that shows the line whole and is never centred.
    void setCaretLine(int line);
    // Caret to column 0 of line n (clamped); the first visible line becomes n - (k - 1) div 2,
    // or 0 when that is less than 1. Focus does not move.
    void jumpToLine(int line);

    // Caret and selection.
    TextPosition caretPosition() const;
    void setCaretPosition(TextPosition position);
    bool hasSelection() const;
    std::optional<TextSelection> selection() const;
    void setSelection(const TextSelection& selection);
    // True when the caret is inside the selection or on its start or end (a block's corners).
    bool caretInSelection() const;
    // The selected characters in the book's code page, lines joined by CR LF.
    QByteArray selectedText() const;
    // Puts the selected text on the clipboard as plain text, without a line break at its very
    // end, or empties the clipboard when nothing is selected. No key of the view's own copies.
    void copy() const;

    // The mark of a match: the caret moves to caretAfter, the selection stays, and the view
    // scrolls by the least amount that shows the match.
    void showFoundMark(const FoundMark& mark, TextPosition caretAfter);
    std::optional<FoundMark> foundMark() const;

    // How many pixels the text is moved to the left under the fixed left indent, so that the
    // caret shows on a line wider than the view. It follows every caret move by the least amount
    // that shows the caret, and is 0 whenever the caret is at column 0.
    int horizontalOffset() const;

    // Where the character at a position is painted, in viewport coordinates, whether or not it
    // is visible; past the end of a line, a blank's place.
    QRect characterRect(TextPosition position) const;
    // The text position nearest to a point of the viewport.
    TextPosition positionAt(QPoint point) const;

    // Appearance.
    bool isCaretHidden() const;
    void setCaretHidden(bool hidden);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);
    QFont textFont() const;
    void setTextFont(const QFont& font);
    QColor textColor() const;
    void setTextColor(const QColor& color);

    // The menu that a right-click opens at the mouse, and the Menu key or Shift+F10 at the caret.
    void setContextMenu(QMenu* menu);

Q_SIGNALS:
    // Each sent once for an operation or an input event that moved the caret or changed the
    // selection.
    void caretPositionChanged(TextPosition position);
    void selectionChanged(bool hasSelection);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct State;
    class ChangeAnnouncer;
    std::unique_ptr<State> d;
};
