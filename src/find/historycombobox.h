#pragma once

#include "find/searchhistory.h"

#include <QComboBox>

// The find dialog's text box: an editable box whose drop-down lists the search history. Enter in
// the box, or leaving it for another control of the dialog, moves its text to the top of the list.
class HistoryComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit HistoryComboBox(QWidget* parent = nullptr);

    void setHistory(const QStringList& entries);
    const QStringList& history() const { return m_history.entries(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveTextToTop();
    void showEntries();

    SearchHistory m_history;
};
