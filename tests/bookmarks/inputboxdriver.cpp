/*
 * Polls the application for an active modal InputBox, notes its title, prompt and position, enters
 * the text and closes it with the chosen button or key. The box runs while the test's own call
 * waits for it, so the driver has to be created before that call and gets its turns from the event
 * loop running inside it.
 */
#include "inputboxdriver.h"

#include "ui/inputbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

InputBoxDriver::InputBoxDriver(QString text, Answer answer, Entry entry)
    : m_text(std::move(text))
    , m_answer(answer)
    , m_entry(entry) {
    connect(&m_poll, &QTimer::timeout, this, &InputBoxDriver::answerOpenBox);
    m_poll.start(5);
}

void InputBoxDriver::answerOpenBox() {
    auto* box = qobject_cast<InputBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Counts answered ticks: a box still open at the next tick would be counted again, so a count
    // of 1 also means that the answer closed it.
    ++m_shownCount;
    m_title = box->windowTitle();
    m_prompt = box->findChild<QLabel*>()->text();
    const QRect screen = box->screen()->availableGeometry();
    // Placed before it is shown, the box cannot allow for its frame, which takes a few pixels.
    const QPoint offset = box->frameGeometry().center() - screen.center();
    m_centred = qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4;

    auto* edit = box->findChild<QLineEdit*>();
    enter(edit);
    // Read before the answer, which ends the box.
    m_editText = edit->text();
    switch (m_answer) {
    case Answer::OkButton:
        QTest::mouseClick(box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        break;
    case Answer::Enter:
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case Answer::Escape:
        QTest::keyClick(edit, Qt::Key_Escape);
        break;
    }
}

void InputBoxDriver::enter(QWidget* edit) const {
    if (m_entry == Entry::Pasted) {
        QGuiApplication::clipboard()->setText(m_text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    // Key by key, with characters that no key of the test keyboard produces among them.
    for (const QChar c : std::as_const(m_text))
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
