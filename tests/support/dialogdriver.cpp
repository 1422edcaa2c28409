/*
 * A timer polls for the active modal dialog and runs the oldest pending answer on it once that
 * answer fits; later answers wait their turn even if they would fit sooner.
 */
#include "dialogdriver.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

DialogDriver::DialogDriver() {
    connect(&m_poll, &QTimer::timeout, this, &DialogDriver::answerOpenDialog);
    m_poll.start(5);
}

void DialogDriver::answer(const QString& title, std::function<void(QDialog&)> act) {
    // Both lambdas own what they capture, because the timer runs them after this call has
    // returned.
    add([title](QDialog* dialog) { return dialog->windowTitle() == title; },
        [act = std::move(act)](QDialog* dialog) { act(*dialog); });
}

void DialogDriver::add(std::function<bool(QDialog*)> fits, std::function<void(QDialog*)> act) {
    m_answers.append({std::move(fits), std::move(act)});
}

void DialogDriver::answerOpenDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (m_answers.isEmpty() || !dialog || !dialog->isVisible() || !m_answers.first().fits(dialog))
        return;
    const Answer answer = m_answers.takeFirst();
    ++m_answered;
    // The answer may close and delete the dialog; the guarded pointer then reads as null.
    const QPointer<QDialog> open(dialog);
    answer.act(dialog);
    // A failed check inside the answer returns early; the dialog must not stay open.
    if (QTest::currentTestFailed() && open && open->isVisible())
        open->reject();
}

void press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    // Needs a dialog whose button box holds this standard button.
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}
