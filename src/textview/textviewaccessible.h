#pragma once

#include <QAccessibleWidget>

class TextView;
class TextOffsets;

// What assistive technology sees of the text view: read-only text whose offsets count the
// characters of the book (see TextOffsets). Only the characters asked for are decoded, and never
// more than kMaxCharacters at a time, so a book of any size costs a screen reader no more than
// the part it reads.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    static constexpr int kMaxCharacters = 1 << 20;

    explicit TextViewAccessible(TextView* view);

    // The accessibility factory of the text view, installed at start-up before any view exists:
    // Qt keeps the first interface it makes for a widget, which may be while the widget is made.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    // The events a screen reader follows the view by. A new text is announced without its
    // characters: the reader asks for the lines it wants.
    static void announceCaretMove(TextView& view);
    static void announceSelectionChange(TextView& view);
    static void announceNewText(TextView& view);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TextView& view() const;
    TextOffsets offsets() const;
    int offsetOrCaret(int offset) const;
};
