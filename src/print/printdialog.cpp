/*
 * Builds the print dialog from three stacked parts and turns its check boxes back into a set of
 * flags. Every check box comes from optionBox, which also records it with its flag in
 * m_optionBoxes; options() reads that list, so a box made any other way would not count. The setup
 * button calls the function the caller handed in and leaves the dialog open, while OK and Cancel
 * end it.
 */
#include "printdialog.h"

#include "ui/centredonscreen.h"
#include "ui/fixeddialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* pushButton = new QPushButton(caption, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and the focused one would
    // then take the Enter key from OK, which buttonRow makes the default.
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

PrintDialog::PrintDialog(PrintOptions options, bool hasSelection,
                         std::function<void(QWidget*)> setUpPrinter, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags) {
    setObjectName(QStringLiteral("printDialog"));
    setWindowTitle(QStringLiteral("Print"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup(hasSelection));
    layout->addWidget(optionsGroup(options));
    layout->addLayout(buttonRow(std::move(setUpPrinter)));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen(*this);
}

QGroupBox* PrintDialog::fileGroup(bool hasSelection) {
    // A book is loaded from its archive, never from a file of its own, so its name is unknown.
    auto* group = new QGroupBox(QStringLiteral("File To Print:"), this);
    auto* documentName = new QLabel(QStringLiteral("<Unknown>"), group);
    documentName->setTextFormat(Qt::PlainText);
    documentName->setObjectName(QStringLiteral("documentName"));
    // Ticked whenever there is a selection, whatever the last confirmed options said. Without one
    // it is unticked and disabled, so options() cannot report PrintSelection.
    QCheckBox* selectionBox = optionBox(QStringLiteral("&Print selected block"),
                                        PrintOption::PrintSelection, hasSelection);
    selectionBox->setEnabled(hasSelection);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(documentName);
    layout->addWidget(selectionBox);
    return group;
}

QGroupBox* PrintDialog::optionsGroup(PrintOptions options) {
    auto* group = new QGroupBox(QStringLiteral("Options:"), this);
    auto* layout = new QGridLayout(group);
    const std::pair<const char*, PrintOption> optionCaptions[] = {
        {"Header/page &number", PrintOption::Header},
        {"&Line numbers", PrintOption::LineNumbers},
        {"&Syntax print", PrintOption::SyntaxPrint},
        {"Use &color", PrintOption::InColor},
        {"Show print &progress", PrintOption::ShowProgress},
        {"&Wrap lines", PrintOption::WrapLines},
    };
    // Two columns of options, then the margin entry.
    int index = 0;
    // Boxes fill the grid row by row: index 3 lands in row 1, column 1. After six boxes index is
    // 6, which puts the margin entry in row 3 across both columns. That relies on an even number
    // of captions; with seven, the last box and the margin entry would both be in row 3.
    for (const auto& [caption, option] : optionCaptions) {
        layout->addWidget(optionBox(QString::fromLatin1(caption), option, options.testFlag(option)),
                          index / 2, index % 2);
        ++index;
    }
    layout->addLayout(marginRow(group), index / 2, 0, 1, 2);
    return group;
}

QHBoxLayout* PrintDialog::marginRow(QWidget* group) {
    auto* leftMargin = new QLineEdit(group);
    leftMargin->setObjectName(QStringLiteral("leftMargin"));
    auto* label = new QLabel(QStringLiteral("Left &margin:"), group);
    label->setBuddy(leftMargin);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(leftMargin);
    row->addStretch();
    return row;
}

QHBoxLayout* PrintDialog::buttonRow(std::function<void(QWidget*)> setUpPrinter) {
    QPushButton* setup = button(QStringLiteral("Se&tup..."), this);
    setup->setObjectName(QStringLiteral("setupButton"));
    QPushButton* ok = button(QStringLiteral("OK"), this);
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("Cancel"), this);
    // The connection owns the function from here on, as the parameter is gone once buttonRow
    // returns.
    connect(setup, &QPushButton::clicked, this,
            [this, setUpPrinter = std::move(setUpPrinter)] { setUpPrinter(this); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(setup);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

PrintOptions PrintDialog::options() const {
    // Starts with no flags set, so an option added to PrintOption without a check box would be
    // lost at each confirmed dialog.
    PrintOptions options;
    for (const auto& [box, option] : m_optionBoxes)
        options.setFlag(option, box->isChecked());
    return options;
}

QCheckBox* PrintDialog::optionBox(const QString& caption, PrintOption option, bool checked) {
    auto* box = new QCheckBox(caption, this);
    box->setChecked(checked);
    m_optionBoxes.append({box, option});
    return box;
}
