#pragma once

#include <Qt>

// The window flags of a dialog with a fixed border: a title bar with only a close box. A window
// manager offers minimise and maximise on any dialog that does not say otherwise.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;
