#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <sys/types.h>

class QWidget;

// A private X server (Xvfb) with a real window manager (openbox) on it, for the tests of what
// only a window manager shows: the frames it puts around windows, where framed windows stand and
// which buttons their title bars offer. Made before the QApplication, it points this process at
// its server through Qt's X11 platform; without Xvfb or openbox the process keeps the platform
// it was given and the tests skip themselves.
class WindowManagerSession {
public:
    WindowManagerSession();
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

private:
    bool start();
    void stop();

    QTemporaryDir m_folder;
    pid_t m_server = 0;
    pid_t m_windowManager = 0;
};

// Why the session did not start; empty while it runs.
QString windowManagerFailure();

// What the window manager made of a shown top-level window, asked of the X server itself: the
// outer rectangle of the frame it put around the window, and the actions it allows on it
// (_NET_WM_ACTION_MAXIMIZE_HORZ and the like).
QRect outerFrameOf(const QWidget& window);
QStringList allowedActionsOf(const QWidget& window);
// What the window asked the window manager to offer: "all", or some of "resize", "move",
// "minimize", "maximize" and "close".
QStringList motifFunctionsOf(const QWidget& window);
// What the window manager shows in the window's title bar and a taskbar in its entry
// (_NET_WM_NAME), and what docks match the window to its desktop entry by: its class, the
// instance name and the class name (WM_CLASS).
QString titleBarTextOf(const QWidget& window);
QStringList windowClassOf(const QWidget& window);

// Skips the test when there is no window manager to test under.
#define SKIP_WITHOUT_WINDOW_MANAGER()                                                              \
    do {                                                                                           \
        if (!windowManagerFailure().isEmpty())                                                     \
            QSKIP(qPrintable(windowManagerFailure()));                                             \
    } while (false)

// The main function of a test that runs under the session's window manager.
#define WINDOW_MANAGER_TEST_MAIN(TestObject)                                                       \
    int main(int argc, char** argv) {                                                              \
        const WindowManagerSession session;                                                        \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
