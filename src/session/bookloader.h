#pragma once

#include "session/loadedbook.h"

#include <atomic>

struct ReaderPaths;

// Thrown by a load that was cancelled between two of its steps.
struct LoadCancelled {};

// Reads the book an entry names: the catalog row of the title, the contents file, then the
// archive's first member, split into lines. Runs on a worker thread and touches nothing shown.
// A failing step raises its message (the contents file before the archive); `cancelled` is
// looked at between the steps.
LoadedBook loadBook(const ReaderPaths& paths, const QString& title, const QString& openArchive,
                    const std::atomic<bool>& cancelled);
