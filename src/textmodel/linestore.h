#pragma once

#include "support/linetable.h"
#include "support/textbuffer.h"
#include "textmodel/textindex.h"
#include "textmodel/textposition.h"

#include <QString>
#include <string_view>

// The text of the view: the book's bytes, held once, and the table of line starts. Lines are
// decoded only when they are asked for, so nothing is allocated per line.
class LineStore {
public:
    void load(TextBuffer text);
    void clear();

    int lineCount() const { return m_lineCount; }
    // The bytes of the whole text, up to the NUL that ends it.
    std::string_view text() const { return m_text.view().substr(0, m_lines.textLength()); }
    // The index of the last line; 0 for a text without lines.
    int lastLine() const { return m_lineCount > 0 ? m_lineCount - 1 : 0; }
    // The nearest place inside the text: the line within the text, the column within the line.
    TextPosition clamped(TextPosition position) const;
    // The bytes of line i in the book's code page, without the line break.
    std::string_view line(int i) const;
    int lineLength(int i) const;
    QString lineText(int i) const;

    // Where line i begins in text(), for scans that run through the whole text at once.
    std::size_t lineStart(int i) const { return m_lines.start(byteIndex(i)); }
    // The line that holds the byte at an offset into text().
    int lineAt(std::size_t offset) const;

private:
    TextBuffer m_text;
    LineTable m_lines;
    int m_lineCount = 0;
};
