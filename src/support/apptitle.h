#pragma once

#include <QString>

// Ends the main window's title, so names the taskbar entry, and captions the reader's own
// message boxes.
inline QString applicationTitle() {
    return QStringLiteral("Brindlow E-Reader");
}
