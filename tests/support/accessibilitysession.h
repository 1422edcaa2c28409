#pragma once

#include "support/windowmanagersession.h"

#include <QAccessible>
#include <QApplication>
#include <cstdlib>
#include <unistd.h>
#include <vector>

// Qt sends accessibility events, and makes widgets' interfaces as they announce changes, only
// while its accessibility bridge is active; the bridge turns active only on an X display with an
// accessibility bus. A test that needs it runs under a window manager session of its own, inside
// a session bus of its own with the accessibility bus started, as a screen reader would have it.
namespace accessibilitysession {

constexpr const char* kInSession = "BRINDLOW_IN_ACCESSIBILITY_SESSION";

// Runs this test again inside a session bus of its own; returns only when that cannot be done.
inline void reenterInSessionBus(int argc, char** argv) {
    setenv(kInSession, "1", 1);
    std::vector<char*> command{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
    command.insert(command.end(), argv, argv + argc);
    command.push_back(nullptr);
    execvp(command.front(), command.data());
}

// The accessibility bus starts when it is first asked for, and Qt's bridge takes it as a screen
// reader's. Whether it started shows when the bridge turns active, or does not.
inline void startAccessibilityBus() {
    [[maybe_unused]] const int status =
        std::system("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                    "org.a11y.Bus.GetAddress >/dev/null 2>&1");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

} // namespace accessibilitysession

// Waits for the bridge, which connects to the bus in the background; skips the test without a
// window manager session.
#define WAIT_FOR_ACCESSIBILITY_BUS()                                                               \
    do {                                                                                           \
        SKIP_WITHOUT_WINDOW_MANAGER();                                                             \
        QTRY_VERIFY2_WITH_TIMEOUT(                                                                 \
            QAccessible::isActive(),                                                               \
            "No accessibility bus (dbus-run-session and at-spi2-core are needed)", 10000);         \
    } while (false)

// The main function of a test that runs with the accessibility bridge active.
#define ACCESSIBILITY_SESSION_TEST_MAIN(TestObject)                                                \
    int main(int argc, char** argv) {                                                              \
        if (!getenv(accessibilitysession::kInSession))                                             \
            accessibilitysession::reenterInSessionBus(argc, argv);                                 \
        accessibilitysession::startAccessibilityBus();                                             \
        const WindowManagerSession session;                                                        \
        QApplication app(argc, argv);                                                              \
        QAccessible::isActive();                                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
