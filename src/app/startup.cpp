#include "startup.h"

#include "accessibilityfactories.h"
#include "support/filesizesignal.h"
#include "ui/applicationicon.h"

#include <QApplication>

// The application's name is also the class of its windows (WM_CLASS), which the desktop entry
// names as StartupWMClass. No display name is set: Qt's X11 platform would append it to the title
// of every dialog; the main window's title names the reader instead (mainWindowTitle).
void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("brindlow"));
    QApplication::setDesktopFileName(QStringLiteral("org.brindlow.Reader"));
    QApplication::setWindowIcon(applicationIcon());
    installAccessibilityFactories();
}

std::unique_ptr<MainWindow> startReader(const QString& programDirectory) {
    ignoreFileSizeSignal();
    setUpApplication();
    auto mainWindow = std::make_unique<MainWindow>(programDirectory);
    mainWindow->start();
    return mainWindow;
}
