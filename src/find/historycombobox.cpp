#include "historycombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

HistoryComboBox::HistoryComboBox(QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    // The list changes only by the history's own rules, and what is typed stays as typed.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

void HistoryComboBox::setHistory(const QStringList& entries) {
    m_history = SearchHistory(entries);
    showEntries();
}

// The drop-down follows the history; the text in the box stays.
void HistoryComboBox::showEntries() {
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    clear();
    addItems(m_history.entries());
    setEditText(text);
}

// Enter goes on to the dialog as well, whose default button takes it.
void HistoryComboBox::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible())
        moveTextToTop();
    QComboBox::keyPressEvent(event);
}

// Only the focus moving on to another control of the dialog counts as leaving the box: opening
// the drop-down (the focus stays here) or the window losing the focus (a window manager may
// report that for the drop-down too) does not.
void HistoryComboBox::focusOutEvent(QFocusEvent* event) {
    const QWidget* next = QApplication::focusWidget();
    if (next && next != this && !isAncestorOf(next) && window()->isAncestorOf(next))
        moveTextToTop();
    QComboBox::focusOutEvent(event);
}

void HistoryComboBox::moveTextToTop() {
    m_history.add(currentText());
    showEntries();
}
