#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// Acts on the modal dialogs that open while it lives, as the user would. Each answer waits for a
// shown modal dialog that it fits to become the active modal widget, then runs on it: it looks at
// the fields, sets them and closes the dialog. Answers are used in the order they were given.
class DialogDriver : public QObject {
public:
    DialogDriver();

    // Answers the next modal dialog of the class Dialog.
    template <typename Dialog> void answer(std::function<void(Dialog*)> act) {
        add([](QDialog* dialog) { return qobject_cast<Dialog*>(dialog) != nullptr; },
            [act](QDialog* dialog) { act(qobject_cast<Dialog*>(dialog)); });
    }
    // Answers the next modal dialog with this title; dialogs of one class that open one from
    // another are told apart so.
    void answer(const QString& title, std::function<void(QDialog&)> act);

    int answered() const { return m_answered; }

private:
    struct Answer {
        std::function<bool(QDialog*)> fits;
        std::function<void(QDialog*)> act;
    };

    void add(std::function<bool(QDialog*)> fits, std::function<void(QDialog*)> act);
    void answerOpenDialog();

    QTimer m_poll;
    QList<Answer> m_answers;
    int m_answered = 0;
};

// Presses a button of a dialog's button box.
void press(QDialog* dialog, QDialogButtonBox::StandardButton which);
