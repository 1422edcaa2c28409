#pragma once

#include <QString>
#include <QTimer>
#include <functional>

class FindDialog;

// While it lives, runs an action on the find dialog as soon as that is open, modal and active. The
// dialog runs its own event loop, so the action comes from a timer of that loop.
class FindDialogAnswer {
public:
    explicit FindDialogAnswer(std::function<void(FindDialog&)> action);
    bool answered() const { return m_answered; }

private:
    void answerOpenDialog();

    std::function<void(FindDialog&)> m_action;
    QTimer m_poll;
    bool m_answered = false;
};

// Presses Alt and a key, and waits for the button that answers to be clicked.
void pressAccessKey(FindDialog& dialog, Qt::Key key);

// Types into the dialog's text box, replacing what it offers, and presses OK or Cancel.
void typeAndConfirm(FindDialog& dialog, const QString& text);
void cancel(FindDialog& dialog);
