#pragma once

#include "search/searchoptions.h"

#include <QDialog>

class HistoryComboBox;
class QCheckBox;
class QRadioButton;

// The "Find Text" dialog: the search text with the search history, the options, the direction,
// the scope and the origin. It loads the history from the user's store when it opens and stores
// it when it closes.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(const SearchOptions& options, QWidget* parent = nullptr);

    // What OK writes into the options.
    void writeOptions(SearchOptions& options) const;

    void done(int result) override;

private:
    QWidget* createFindPage(const SearchOptions& options);
    QLayout* createButtonRow();

    HistoryComboBox* m_text = nullptr;
    QCheckBox* m_caseSensitive = nullptr;
    QCheckBox* m_wholeWordsOnly = nullptr;
    QCheckBox* m_regularExpressions = nullptr;
    QRadioButton* m_backward = nullptr;
    QRadioButton* m_selectedText = nullptr;
    QRadioButton* m_entireScope = nullptr;
};
