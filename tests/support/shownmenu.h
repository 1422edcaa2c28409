#pragma once

#include <QStringList>

class QMenu;

// The captions of a menu's entries from a position on, as the menu shows them: it is popped up
// to be read, which fills a menu filled on showing, then closed.
QStringList shownCaptions(QMenu* menu, int from = 0);
