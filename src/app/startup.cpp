#include "startup.h"

#include "support/apptitle.h"

#include <QApplication>
#include <QIcon>

std::unique_ptr<MainWindow> startReader(const QString& programDirectory) {
    QApplication::setApplicationName(QStringLiteral("brindlow"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brindlow.png")));

    auto mainWindow = std::make_unique<MainWindow>(programDirectory);
    mainWindow->start();
    return mainWindow;
}
