#pragma once

#include <QObject>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QThread;

// What a task's work came to: its result, or what it threw, thrown again by get().
template <typename Result> class TaskOutcome {
public:
    Result get() {
        if (m_error)
            std::rethrow_exception(m_error);
        return std::move(*m_result);
    }

private:
    friend class TaskGate;
    std::optional<Result> m_result;
    std::exception_ptr m_error;
};

// Long work runs here as a task on a worker thread, one task at a time, while this thread goes on
// painting the window. Every command passes through the gate: while a task runs, commands wait in
// a queue and then run after it, in the order they came, so none runs into the task's work or
// into the showing of its result. A task that ends quickly is finished at once, so a small book
// opens and a short search shows its result before the command that started it returns.
class TaskGate : public QObject {
    Q_OBJECT
public:
    explicit TaskGate(QObject* parent = nullptr);
    // Waits for a task still running.
    ~TaskGate() override;

    bool isBusy() const { return m_task != nullptr; }

    // Runs the command now, or, while a task runs, after it and the commands queued before it.
    void run(std::function<void()> command);

    // Runs work on a worker thread, then finish on this thread with its outcome. Commands that
    // come while either runs wait for both.
    template <typename Result>
    void start(std::function<Result()> work, std::function<void(TaskOutcome<Result>)> finish) {
        auto outcome = std::make_shared<TaskOutcome<Result>>();
        startTask(
            [work = std::move(work), outcome] {
                try {
                    outcome->m_result.emplace(work());
                } catch (...) {
                    outcome->m_error = std::current_exception();
                }
            },
            [finish = std::move(finish), outcome] { finish(std::move(*outcome)); });
    }

signals:
    void taskStarted();
    // The task's outcome has been shown; the queued commands run next.
    void taskFinished();

private:
    struct Task;
    void startTask(std::function<void()> work, std::function<void()> finish);
    void finishTask();
    void runQueued();

    std::unique_ptr<Task> m_task;
    std::deque<std::function<void()>> m_queue;
    bool m_runningQueue = false;
};
