/*
 * Checks when a TaskGate runs commands and finish callbacks. start() gives work to a worker and
 * the TaskOutcome to the callback, while run() executes a command at once or holds it until the
 * gate is free. Semaphores keep work unfinished as long as a test needs, and the waiting macros
 * spin the event loop so that its end can be delivered.
 */
#include "session/taskgate.h"
#include "support/readererror.h"

#include <QSemaphore>
#include <QTest>
#include <QTimer>

// Work runs on a worker; commands that come meanwhile run after it, in order, none into it.
class TaskGateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandRunsAtOnceWhenIdle();
    void quickTaskFinishesBeforeStartReturns();
    void commandsWaitForTaskInOrder();
    void commandsWaitForTaskStartedByQueuedCommand();
    void errorOfWorkComesToFinish();
};

void TaskGateTest::commandRunsAtOnceWhenIdle() {
    TaskGate gate;
    bool ran = false;
    gate.run([&ran] { ran = true; });
    QVERIFY(ran);
}

void TaskGateTest::quickTaskFinishesBeforeStartReturns() {
    TaskGate gate;
    std::optional<int> result;
    // No event loop runs before the result is compared, so the finish callback has to be called
    // within start().
    gate.start<int>([] { return 42; },
                    [&result](TaskOutcome<int> outcome) { result = outcome.get(); });
    QCOMPARE(result, 42);
    QVERIFY(!gate.isBusy());
}

void TaskGateTest::commandsWaitForTaskInOrder() {
    TaskGate gate;
    QSemaphore release;
    QStringList order;
    gate.start<int>(
        [&release] {
            // Blocks the worker until the test releases it, so start() has to return with the gate
            // still busy.
            release.acquire();
            return 1;
        },
        [&order](TaskOutcome<int> outcome) { order.append(QString::number(outcome.get())); });
    QVERIFY(gate.isBusy());
    QMetaObject::invokeMethod(
        &gate, [&] { gate.run([&order] { order.append("queued call"); }); }, Qt::QueuedConnection);
    QTimer::singleShot(0, &gate, [&] { gate.run([&order] { order.append("timer"); }); });
    // Spins the event loop so that both commands reach the gate while the work is blocked; neither
    // may run yet.
    QTest::qWait(50);
    QVERIFY(order.isEmpty());
    release.release();
    QTRY_VERIFY(!gate.isBusy());
    QCOMPARE(order, (QStringList{"1", "queued call", "timer"}));
}

// A queued command that starts a task holds the commands behind it until that task ends too.
void TaskGateTest::commandsWaitForTaskStartedByQueuedCommand() {
    TaskGate gate;
    QSemaphore first;
    QSemaphore second;
    QStringList order;
    // The finish callback runs after this lambda has returned, so it holds name as a copy.
    const auto task = [&](QSemaphore& release, const QString& name) {
        gate.start<int>(
            [&release] {
                release.acquire();
                return 0;
            },
            [&order, name](TaskOutcome<int>) { order.append(name); });
    };
    task(first, "first");
    gate.run([&] { task(second, "second"); });
    gate.run([&order] { order.append("last"); });
    first.release();
    // The second task starts once the first has finished and then blocks, so "last" must still be
    // waiting.
    QTRY_COMPARE(order, QStringList{"first"});
    QVERIFY(gate.isBusy());
    second.release();
    QTRY_VERIFY(!gate.isBusy());
    QCOMPARE(order, (QStringList{"first", "second", "last"}));
}

void TaskGateTest::errorOfWorkComesToFinish() {
    TaskGate gate;
    QString message;
    // The return type is written out, as a body that only throws would be deduced as void. get()
    // raises the worker's error again inside the finish callback.
    gate.start<int>([]() -> int { throw ReaderError(QStringLiteral("Broken")); },
                    [&message](TaskOutcome<int> outcome) {
                        try {
                            outcome.get();
                        } catch (const ReaderError& error) {
                            message = error.message();
                        }
                    });
    QTRY_VERIFY(!gate.isBusy());
    QCOMPARE(message, QStringLiteral("Broken"));
}

// Queued calls and timers need an event loop, hence the core application this macro creates.
QTEST_GUILESS_MAIN(TaskGateTest)
#include "tst_taskgate.moc"
