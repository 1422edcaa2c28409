#include "historycombobox.h"

#include <QAbstractItemView>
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

// Opening the drop-down does not count as leaving the box.
void HistoryComboBox::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason)
        moveTextToTop();
    QComboBox::focusOutEvent(event);
}

void HistoryComboBox::moveTextToTop() {
    m_history.add(currentText());
    showEntries();
}
