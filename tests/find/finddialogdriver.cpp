/*
 * Answers the modal find dialog from inside its own event loop: a timer looks every 5 ms for the
 * active dialog and runs the given action on it once. The functions below serve as such actions
 * and send real key and mouse events, finding the controls by object name.
 */
#include "finddialogdriver.h"

#include "find/finddialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

FindDialogAnswer::FindDialogAnswer(std::function<void(FindDialog&)> action)
    : m_action(std::move(action)) {
    QObject::connect(&m_poll, &QTimer::timeout, [this] { answerOpenDialog(); });
    m_poll.start(5);
}

void FindDialogAnswer::answerOpenDialog() {
    // Access keys reach only the active window.
    auto* dialog = qobject_cast<FindDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
        return;
    // Stopped before the action runs, because an action that waits for events would let the timer
    // fire and start it again.
    m_poll.stop();
    m_answered = true;
    m_action(*dialog);
}

// Buttons answer their access keys with an animated click, which takes its time.
void pressAccessKey(FindDialog& dialog, Qt::Key key) {
    QTest::keyClick(&dialog, key, Qt::AltModifier);
    const auto noButtonDown = [&] {
        const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
        return std::none_of(buttons.begin(), buttons.end(),
                            [](const QAbstractButton* button) { return button->isDown(); });
    };
    QVERIFY(QTest::qWaitFor(noButtonDown));
}

void typeAndConfirm(FindDialog& dialog, const QString& text) {
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("textToFind"));
    // Selects the offered text so that typing replaces it; an empty text types nothing and needs
    // the Delete key instead.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
}

void cancel(FindDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")),
                      Qt::LeftButton);
}
