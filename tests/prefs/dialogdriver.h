#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Acts on modal dialogs as the user would. Each answer waits for a shown modal dialog of its kind
// to become the active modal widget, then runs on it: it looks at the fields, sets them and presses
// OK or Cancel. Answers are used in the order they were given.
class DialogDriver : public QObject {
public:
    DialogDriver() {
        connect(&m_poll, &QTimer::timeout, this, &DialogDriver::poll);
        m_poll.start(5);
    }

    template <typename Dialog> void answer(std::function<void(Dialog*)> act) {
        m_answers.append({[](QWidget* widget) { return qobject_cast<Dialog*>(widget) != nullptr; },
                          [act](QWidget* widget) { act(qobject_cast<Dialog*>(widget)); }});
    }

    int answered() const { return m_answered; }

private:
    struct Answer {
        std::function<bool(QWidget*)> fits;
        std::function<void(QWidget*)> act;
    };

    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_answers.isEmpty() || !modal || !modal->isVisible() || !m_answers.first().fits(modal))
            return;
        const Answer answer = m_answers.takeFirst();
        ++m_answered;
        answer.act(modal);
    }

    QTimer m_poll;
    QList<Answer> m_answers;
    int m_answered = 0;
};

// Presses a button of a dialog's button box.
inline void press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}
