#pragma once

#include "session/taskgate.h"
#include "ui/errorreport.h"

#include <functional>

// Every command of the reader runs through the task gate, which holds it back while a task runs,
// and then through the one error dispatcher.
inline void dispatchCommand(TaskGate& gate, std::function<void()> command) {
    gate.run([command = std::move(command)] { runHandler(command); });
}
