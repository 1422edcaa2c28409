#pragma once

#include "mainwindow/mainwindow.h"
#include "support/programdirectory.h"

#include <memory>

// The main window started, as the reader starts it, on a program directory whose shelf holds no
// books.
inline std::unique_ptr<MainWindow> startedOnEmptyShelf(const ProgramDirectory& program) {
    program.writeFile(QStringLiteral("files.txt"), {});
    auto window = std::make_unique<MainWindow>(program.path());
    window->start();
    return window;
}
