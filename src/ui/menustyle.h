#pragma once

class QWidget;

// Gives a menu bar or a popup menu the reader's menu colours: pale blue text on dark blue, the
// entry under the mouse black on sky blue.
void applyMenuColors(QWidget* menu);
