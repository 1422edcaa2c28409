#pragma once

#include "textmodel/linestore.h"

#include <QtGlobal>
#include <functional>
#include <string_view>
#include <vector>

class TextRenderer;

// The text a print job prints from: a copy of its own, taken when the job is prepared, so that
// opening another book or changing the selection meanwhile leaves the printout alone. Each row of
// the copy is one printed line. Once wrapped, a line wider than the page goes on over further
// rows, which carry no line number.
class PrintText {
public:
    explicit PrintText(std::string_view text);

    const LineStore& rows() const { return m_rows; }
    int rowCount() const { return m_rows.lineCount(); }
    int lineCount() const { return m_lineCount; }
    // The one-based number of the line that starts at a row; 0 for the rows that continue a line.
    int lineNumber(int row) const;

    // Splits every line that does not fit the width, as the renderer paints it, after its last
    // blank that fits, or after the last character that fits where no blank does. Tabs of a
    // split line become the blanks they are shown as, so its rows look as the line did.
    // `meanwhile` runs every few thousand rows, so a long text does not stop the painting.
    void wrap(const TextRenderer& renderer, qreal width, const std::function<void()>& meanwhile);

private:
    LineStore m_rows;
    int m_lineCount = 0;
    // The line number of every row; empty while each row is a whole line.
    std::vector<int> m_rowLineNumbers;
};
