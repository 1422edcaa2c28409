#include "taskgate.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>

namespace {

// A task that ends within this time is finished before start() returns: the window cannot
// show the difference, and no input has to wait for it.
constexpr int kQuickTaskMs = 30;

} // namespace

struct TaskGate::Task {
    std::unique_ptr<QThread> thread;
    std::function<void()> finish;
    bool finishing = false;
};

TaskGate::TaskGate(QObject* parent)
    : QObject(parent) {}

TaskGate::~TaskGate() {
    if (m_task)
        m_task->thread->wait();
}

void TaskGate::run(std::function<void()> command) {
    if (isBusy()) {
        m_queue.push_back(std::move(command));
        return;
    }
    command();
}

void TaskGate::startTask(std::function<void()> work, std::function<void()> finish) {
    Q_ASSERT(!m_task);
    m_task = std::make_unique<Task>();
    m_task->thread.reset(QThread::create(std::move(work)));
    m_task->finish = std::move(finish);
    // The thread is the context: a task finished at once takes its pending signal along when
    // its thread goes, so the signal cannot finish the next task.
    QThread* thread = m_task->thread.get();
    connect(thread, &QThread::finished, thread, [this] { finishTask(); }, Qt::QueuedConnection);
    thread->start();
    emit taskStarted();
    if (thread->wait(QDeadlineTimer(kQuickTaskMs)))
        finishTask();
}

// The outcome is shown while the gate is still closed: a message box it shows holds back the
// queued commands too.
void TaskGate::finishTask() {
    if (!m_task || m_task->finishing)
        return;
    m_task->finishing = true;
    m_task->thread->wait();
    const auto done = qScopeGuard([this] {
        m_task.reset();
        emit taskFinished();
        runQueued();
    });
    m_task->finish();
}

// A queued command that starts a task keeps the rest waiting for that one.
void TaskGate::runQueued() {
    if (m_runningQueue)
        return;
    const QScopedValueRollback running(m_runningQueue, true);
    while (!isBusy() && !m_queue.empty()) {
        std::function<void()> command = std::move(m_queue.front());
        m_queue.pop_front();
        command();
    }
}
