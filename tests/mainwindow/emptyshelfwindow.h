#pragma once

#include "app/startup.h"
#include "support/programdirectory.h"

#include <memory>

// The main window started, as the reader starts it, on a program directory whose shelf holds no
// books.
inline std::unique_ptr<MainWindow> startedOnEmptyShelf(const ProgramDirectory& program) {
    program.writeFile(QStringLiteral("files.txt"), {});
    return startReader(program.path());
}
