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
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

PrintDialog::PrintDialog(PrintOptions options, bool hasSelection,
                         std::function<void(QWidget*)> setUpPrinter, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags) {
    setObjectName(QStringLiteral("printDialog"));
    setWindowTitle(QStringLiteral("Print"));

    // A book is loaded from its archive, never from a file of its own, so its name is unknown.
    auto* fileGroup = new QGroupBox(QStringLiteral("File To Print:"), this);
    auto* documentName = new QLabel(QStringLiteral("<Unknown>"), fileGroup);
    documentName->setTextFormat(Qt::PlainText);
    documentName->setObjectName(QStringLiteral("documentName"));
    QCheckBox* selectionBox = optionBox(QStringLiteral("&Print selected block"),
                                        PrintOption::PrintSelection, hasSelection);
    selectionBox->setEnabled(hasSelection);
    auto* fileLayout = new QVBoxLayout(fileGroup);
    fileLayout->addWidget(documentName);
    fileLayout->addWidget(selectionBox);

    auto* optionsGroup = new QGroupBox(QStringLiteral("Options:"), this);
    auto* optionsLayout = new QGridLayout(optionsGroup);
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
    for (const auto& [caption, option] : optionCaptions) {
        optionsLayout->addWidget(
            optionBox(QString::fromLatin1(caption), option, options.testFlag(option)), index / 2,
            index % 2);
        ++index;
    }
    auto* leftMargin = new QLineEdit(optionsGroup);
    leftMargin->setObjectName(QStringLiteral("leftMargin"));
    auto* marginLabel = new QLabel(QStringLiteral("Left &margin:"), optionsGroup);
    marginLabel->setBuddy(leftMargin);
    auto* marginRow = new QHBoxLayout;
    marginRow->addWidget(marginLabel);
    marginRow->addWidget(leftMargin);
    marginRow->addStretch();
    optionsLayout->addLayout(marginRow, index / 2, 0, 1, 2);

    QPushButton* setup = button(QStringLiteral("Se&tup..."), this);
    setup->setObjectName(QStringLiteral("setupButton"));
    QPushButton* ok = button(QStringLiteral("OK"), this);
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("Cancel"), this);
    connect(setup, &QPushButton::clicked, this, [this, setUpPrinter] { setUpPrinter(this); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setup);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup);
    layout->addWidget(optionsGroup);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen(*this);
}

PrintOptions PrintDialog::options() const {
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
