#pragma once

#include "mainwindow/mainwindow.h"

#include <memory>

// Makes the application object the reader's: its name, the desktop entry its windows belong to,
// its icon, and what assistive technology sees of its own widgets. Runs once the QApplication
// exists, before any widget is made; running it again changes nothing.
void setUpApplication();

// Sets up the process (a write past a file-size limit fails instead of ending it) and the
// application (setUpApplication), creates the main window and runs its start-up steps. A failing
// step is reported and ends the steps; the reader starts all the same.
std::unique_ptr<MainWindow> startReader(const QString& programDirectory);
