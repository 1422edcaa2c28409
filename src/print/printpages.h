#pragma once

#include "textview/textrenderer.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <functional>

class PrintText;
class QPaintDevice;
class QPainter;
class QPrinter;

// Where a page is painted. Each page shows what fits in a window of the printable area's size at
// the screen's resolution; on the printer that window is scaled up to the printer's resolution,
// so the text keeps the physical size it has on a screen of its nominal resolution.
struct PageGeometry {
    QSizeF window;
    qreal scaleX = 1;
    qreal scaleY = 1;

    static PageGeometry of(const QPrinter& printer, const QPaintDevice& screen);
    // Makes the painter's units the window's pixels.
    void apply(QPainter& painter) const;
};

// How a printout looks: the text as the renderer paints it, the line numbers' colours, and what
// goes on every page.
struct PrintLook {
    TextStyle text;
    QColor numberText;
    QColor numberBackground;
    QString documentName;
    bool header = false;
    bool lineNumbers = false;
    bool wrapLines = false;
};

// The pages of a printout: the rows of the copy, one window height of them per page, below a
// header one line high when there is one, painted by the same renderer as the text view. Line
// numbers stand at the left, right-aligned to the widest of them, then the text with its indent.
class PrintPages {
public:
    // Wraps the copy to the page's width when the look asks for it; `meanwhile` runs now and
    // then while it does.
    PrintPages(PrintText& text, const PrintLook& look, QSizeF window,
               const std::function<void()>& meanwhile);

    int count() const { return m_count; }
    // Paints page `page` (zero-based) on a painter whose units are the window's pixels.
    void paint(QPainter& painter, int page) const;

private:
    int headerHeight() const;
    void paintLineNumbers(QPainter& painter, int firstRow, int top) const;
    void paintHeader(QPainter& painter, int page) const;

    const PrintText& m_text;
    PrintLook m_look;
    TextRenderer m_renderer;
    int m_width = 0;
    int m_numberWidth = 0;
    int m_rowsPerPage = 1;
    int m_count = 0;
};

// The view's font as the printer must have it: sized in pixels, which a painter scaled to the
// screen's pixels keeps, where a size in points would be taken at the printer's resolution.
QFont printFont(const QFont& screenFont);
