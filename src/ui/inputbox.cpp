/*
 * Builds a modal prompt around one line edit and hands back what was typed. ask() keeps the box on
 * the stack, centres it before exec() shows it, and turns the dialog's result into an optional.
 * The buttons only end the dialog; the text is read from the edit afterwards.
 */
#include "inputbox.h"

#include "ui/centredonscreen.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

InputBox::InputBox(const QString& title, const QString& prompt, int maxLength, QWidget* parent)
    : QDialog(parent)
    , m_edit(new QLineEdit(this)) {
    setWindowTitle(title);
    m_edit->setMaxLength(maxLength);
    auto* label = new QLabel(prompt, this);
    // The prompt names the edit, also to a screen reader.
    label->setBuddy(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(m_edit);
    column->addWidget(buttons);
}

QString InputBox::text() const {
    return m_edit->text();
}

std::optional<QString> InputBox::ask(const QString& title, const QString& prompt, int maxLength,
                                     QWidget* parent) {
    InputBox box(title, prompt, maxLength, parent);
    centreOnScreen(box);
    // Accepting an empty edit gives an empty string, which callers can tell from the nullopt of a
    // cancelled box.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.text();
}
