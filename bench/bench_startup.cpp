// Start-up to the shown window: the reader's main window, built and started as the program does
// it (startReader), against a bare QMainWindow with a menu bar. The process quits at the window's
// first painting and prints how long that took since the moment in BENCH_LAUNCH_NS (CLOCK_REALTIME
// nanoseconds, taken by the caller just before starting the process).
// Usage: bench_startup reader PROGRAM_DIRECTORY | bench_startup bare
#include "app/startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Waits for the first paint of any widget of the watched window; once that paint pass is over,
// reports the time since launch and quits. The window itself may never paint: its children
// cover it.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(const QWidget* window)
        : m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::Paint && !m_seen && widget && widget->window() == m_window) {
            m_seen = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    report();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report() {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const char* launch = std::getenv("BENCH_LAUNCH_NS");
        if (launch)
            std::printf("startup_ms %.3f\n", (now - std::atoll(launch)) / 1e6);
    }

    const QWidget* m_window;
    bool m_seen = false;
};

// Maximized like the reader, so both paint the same area.
std::unique_ptr<QMainWindow> bareWindow() {
    auto window = std::make_unique<QMainWindow>();
    for (const char* title :
         {"&File", "&Search", "&Books", "Book&marks", "&Copy", "&Options", "&Help"})
        window->menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Entry"));
    window->setWindowState(Qt::WindowMaximized);
    return window;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool reader = arguments.value(1) == QLatin1String("reader");
    if (!reader && arguments.value(1) != QLatin1String("bare")) {
        std::fprintf(stderr,
                     "usage: bench_startup reader PROGRAM_DIRECTORY | bench_startup bare\n");
        return 2;
    }
    std::unique_ptr<QMainWindow> window;
    if (reader)
        window = startReader(arguments.value(2));
    else
        window = bareWindow();
    FirstPaintWatcher watcher(window.get());
    application.installEventFilter(&watcher);
    window->show();
    return QApplication::exec();
}
