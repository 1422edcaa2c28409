#pragma once

#include <QString>
#include <string_view>

// Where the characters of a line stand on screen. A tab is shown as blanks up to the next tab
// stop; the stops lie at the zero-based display columns 9 and 17 and then every 8 columns. Every
// other byte takes one column. Positions past the end of a line count as blanks.
namespace tablayout {

int nextTabStop(int column);

// The display column at which character `index` of the line starts.
int displayColumn(std::string_view line, int index);

// The line decoded from the book's code page with its tabs expanded, cut after `maxColumns`. The
// line may be the rest of a longer one whose first character stands at `startColumn`.
QString expand(std::string_view line, int maxColumns, int startColumn = 0);

// The first character whose cell starts at or after a display column; the line's length for a
// column past its end.
int characterAt(std::string_view line, int column);

} // namespace tablayout
