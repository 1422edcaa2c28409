/*
 * Runs the reader on the executable's directory; the window, declared after application, is
 * destroyed before it.
 */
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<MainWindow> mainWindow = startReader(QApplication::applicationDirPath());
    mainWindow->show();
    return QApplication::exec();
}
