/*
 * Builds the Find Text dialog from a set of search options and, on request, reads its controls
 * back into one. The constructor lays out the page and the buttons first and then fills the text
 * field, which exists only once the page has been created. The options passed in are not changed
 * by the dialog itself: the caller runs it and calls writeOptions() after it was accepted. Only
 * the search history is stored by the dialog.
 */
#include "finddialog.h"

#include "find/historycombobox.h"
#include "find/searchstore.h"
#include "ui/centredonscreen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The box is made without a parent; the layout hands it to the widget it is installed on, which
// then owns it.
QCheckBox* addCheckBox(QLayout* layout, const QString& name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

// The name becomes the button's object name, and an ampersand in the caption marks its shortcut
// letter.
struct ChoiceButton {
    const char* name;
    const char* caption;
};

// A group of two radio buttons, the second checked when `secondChecked`. Returns the second.
QRadioButton* addChoice(QGridLayout* grid, QPoint cell, const char* title, ChoiceButton first,
                        ChoiceButton second, bool secondChecked) {
    auto* group = new QGroupBox(QString::fromLatin1(title));
    auto* layout = new QVBoxLayout(group);
    // Filled in the order given: while the first slot is null the button goes there, the next one
    // into the second.
    QRadioButton* buttons[2] = {nullptr, nullptr};
    for (const ChoiceButton& choice : {first, second}) {
        auto* button = new QRadioButton(QString::fromLatin1(choice.caption));
        button->setObjectName(QString::fromLatin1(choice.name));
        layout->addWidget(button);
        buttons[buttons[0] ? 1 : 0] = button;
    }
    // One button is checked from the start, and radio buttons in the same group box exclude each
    // other. The state of the second therefore tells the whole choice, which is why it alone is
    // returned.
    buttons[secondChecked ? 1 : 0]->setChecked(true);
    // The cell is a point, x for the column and y for the row, while the grid wants the row first:
    // {0, 2} lands in row 2, column 0.
    grid->addWidget(group, cell.y(), cell.x());
    return buttons[1];
}

} // namespace

FindDialog::FindDialog(const SearchOptions& options, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(QStringLiteral("Find Text"));
    // A fixed border with only a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* tabs = new QTabWidget;
    tabs->addTab(createFindPage(options), QStringLiteral("Find"));
    auto* layout = new QVBoxLayout(this);
    // The window follows the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs);
    layout->addLayout(createButtonRow());

    // The history goes in before the text, so that whatever filling the list leaves in the edit
    // field is replaced by the text offered.
    m_text->setHistory(searchstore::loadHistory());
    m_text->setEditText(options.text);
    // With the text selected and focused, typing replaces it at once.
    m_text->lineEdit()->selectAll();
    m_text->setFocus();
    // Centred on the screen, not on the window.
    centreOnScreen(*this);
}

// Creates the controls that the constructor and writeOptions() use later. The text row spans both
// columns; below it lie Options and Direction, then Scope and Origin. The shortcut letters on the
// page are all different, so a new caption needs one not yet taken.
QWidget* FindDialog::createFindPage(const SearchOptions& options) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    m_text = new HistoryComboBox;
    m_text->setObjectName(QStringLiteral("textToFind"));
    auto* label = new QLabel(QStringLiteral("&Text to find:"));
    // The label's shortcut, Alt+T, moves the focus to the text field.
    label->setBuddy(m_text);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(label);
    textRow->addWidget(m_text, 1);
    grid->addLayout(textRow, 0, 0, 1, 2);

    auto* group = new QGroupBox(QStringLiteral("Options"));
    auto* checks = new QVBoxLayout(group);
    m_caseSensitive = addCheckBox(checks, QStringLiteral("caseSensitive"),
                                  QStringLiteral("&Case sensitive"), options.caseSensitive);
    m_wholeWordsOnly = addCheckBox(checks, QStringLiteral("wholeWordsOnly"),
                                   QStringLiteral("&Whole words only"), options.wholeWordsOnly);
    m_regularExpressions =
        addCheckBox(checks, QStringLiteral("regularExpressions"),
                    QStringLiteral("Regular e&xpressions"), options.regularExpressions);
    grid->addWidget(group, 1, 0);

    // The members kept for the three choices are the second buttons; unchecked, they stand for
    // forward, global and from the cursor.
    m_backward =
        addChoice(grid, {1, 1}, "Direction", {"forward", "Forwar&d"}, {"backward", "&Backward"},
                  options.direction == SearchDirection::Backward);
    m_selectedText =
        addChoice(grid, {0, 2}, "Scope", {"global", "&Global"}, {"selectedText", "&Selected text"},
                  options.scope == SearchScope::SelectedText);
    m_entireScope =
        addChoice(grid, {1, 2}, "Origin", {"fromCursor", "&From cursor"},
                  {"entireScope", "&Entire scope"}, options.origin == SearchOrigin::EntireScope);
    return page;
}

// OK and Cancel at the right end of the row, in that order on every platform.
QLayout* FindDialog::createButtonRow() {
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("okButton"));
    // Enter in the dialog presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// Overwrites just the fields the dialog shows. Others, such as firstSearch, keep their values and
// are up to the caller. It reads the live controls, so it works after exec() has returned, as long
// as the dialog exists.
void FindDialog::writeOptions(SearchOptions& options) const {
    options.text = m_text->currentText();
    options.caseSensitive = m_caseSensitive->isChecked();
    options.wholeWordsOnly = m_wholeWordsOnly->isChecked();
    options.regularExpressions = m_regularExpressions->isChecked();
    options.direction =
        m_backward->isChecked() ? SearchDirection::Backward : SearchDirection::Forward;
    options.scope = m_selectedText->isChecked() ? SearchScope::SelectedText : SearchScope::Global;
    options.origin =
        m_entireScope->isChecked() ? SearchOrigin::EntireScope : SearchOrigin::FromCursor;
}

// Confirmed or not, the dialog stores the history as it closes.
void FindDialog::done(int result) {
    // QDialog's accept() and reject() both end in done(), and the close box goes through reject(),
    // so this one place covers each way out.
    searchstore::saveHistory(m_text->history());
    QDialog::done(result);
}
