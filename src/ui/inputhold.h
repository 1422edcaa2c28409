#pragma once

#include <QObject>

class TaskGate;

// While a task runs, the user's input to the reader's windows waits and is then delivered in the
// order it came, among the commands the gate queued meanwhile, as if the work had held this
// thread; the windows go on painting, and the wait cursor shows. A modal window (a message box,
// the opening's progress window) gets its input at once: the windows it blocks get none.
class InputHold : public QObject {
    Q_OBJECT
public:
    explicit InputHold(TaskGate& gate, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hold();
    void release();

    TaskGate& m_gate;
};
