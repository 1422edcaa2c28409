#pragma once

#include <QString>

// Names the taskbar entry and captions every message box of the reader.
inline QString applicationTitle() {
    return QStringLiteral("Brindlow E-Reader");
}
