#pragma once

#include <QIcon>

// The icon of the reader and of its help viewer, drawn for each size a desktop asks for (16 to
// 256 pixels), so the window manager and the task switcher get a sharp one at any scale.
QIcon applicationIcon();
