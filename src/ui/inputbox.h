#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// A modal box that asks for one line of text: a prompt above a one-line edit that starts empty,
// "OK" (the default, Enter) and "Cancel" (Esc), centred on the screen.
class InputBox : public QDialog {
    Q_OBJECT
public:
    InputBox(const QString& title, const QString& prompt, int maxLength, QWidget* parent);

    QString text() const;

    // Shows the box and waits for the answer; nothing when it is cancelled or closed.
    static std::optional<QString> ask(const QString& title, const QString& prompt, int maxLength,
                                      QWidget* parent);

private:
    QLineEdit* m_edit;
};
