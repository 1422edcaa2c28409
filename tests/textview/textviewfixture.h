#pragma once

#include "support/textbufferof.h"
#include "textview/textview.h"

#include <QByteArrayView>
#include <QTestEventList>
#include <initializer_list>
#include <memory>

// Shows positions in failed comparisons.
char* toString(const TextPosition& position);

// A text of `count` lines "line 0", "line 1", ..., each ended by CR LF.
QByteArray linesNumberedFromZero(int count);

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
    int times = 1;
};
QTestEventList keyClicks(std::initializer_list<KeyPress> presses);

// The height at which exactly `wholeLines` whole lines of the view's font fit.
int heightForWholeLines(const TextView& view, int wholeLines);

// A shown view holding the text, sized so that exactly `wholeLines` whole lines fit.
std::unique_ptr<TextView> shownView(QByteArrayView text, int wholeLines = 10);

// The viewport point just right of the left edge of a display column of a visible line, so the
// nearest character boundary is that column's.
QPoint pointAt(const TextView& view, int line, int displayColumn);

// Four short lines whose tabs put line 1's "c" and line 2's "X" at display column 9.
extern const QByteArray kTabbedLines;

// A place the mouse points at: just right of the left edge of a display column of a line.
struct Cell {
    int line;
    int displayColumn;
};
QPoint pointAt(const TextView& view, Cell cell);

// The base of a test class whose every test starts on a fresh view of the tabbed lines, shown.
class TabbedLinesTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<TextView> m_view;

private slots:
    void init();
    void cleanup();
};
