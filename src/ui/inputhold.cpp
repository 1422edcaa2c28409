#include "inputhold.h"

#include "session/taskgate.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>

InputHold::InputHold(TaskGate& gate, QObject* parent)
    : QObject(parent)
    , m_gate(gate) {
    connect(&gate, &TaskGate::taskStarted, this, &InputHold::hold);
    connect(&gate, &TaskGate::taskFinished, this, &InputHold::release);
}

void InputHold::hold() {
    QCoreApplication::instance()->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void InputHold::release() {
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

// Input from the window system comes to a window first, which is where it is held; input sent to
// a widget directly is held there.
bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    if (!m_gate.isBusy() || !event->isInputEvent() || !event->spontaneous() ||
        QGuiApplication::modalWindow() || !(watched->isWindowType() || watched->isWidgetType()))
        return false;
    m_gate.run(
        [receiver = QPointer<QObject>(watched), held = std::shared_ptr<QEvent>(event->clone())] {
            if (receiver)
                QCoreApplication::sendEvent(receiver, held.get());
        });
    return true;
}
