#pragma once

#include <QString>

// The colours of the menu bar and every popup menu: pale blue text on dark blue, the entry under
// the mouse black on sky blue.
QString menuStyleSheet();
