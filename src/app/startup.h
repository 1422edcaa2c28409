#pragma once

#include "mainform/tform1.h"

#include <memory>

// Sets up the application object (title, icon), creates the main window Form1 and runs its
// start-up steps. A failing step is reported and ends the steps; the reader starts all the same.
std::unique_ptr<TForm1> startReader(const QString& programDirectory);
