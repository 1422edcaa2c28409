#include "startup.h"

#include "support/apptitle.h"
#include "support/filesizesignal.h"
#include "ui/applicationicon.h"

#include <QApplication>

std::unique_ptr<MainWindow> startReader(const QString& programDirectory) {
    ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("brindlow"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setWindowIcon(applicationIcon());

    auto mainWindow = std::make_unique<MainWindow>(programDirectory);
    mainWindow->start();
    return mainWindow;
}
