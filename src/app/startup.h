#pragma once

#include "mainwindow/mainwindow.h"

#include <memory>

// Sets up the process (a write past a file-size limit fails instead of ending it) and the
// application object (title, icon), creates the main window and runs its start-up steps. A
// failing step is reported and ends the steps; the reader starts all the same.
std::unique_ptr<MainWindow> startReader(const QString& programDirectory);
