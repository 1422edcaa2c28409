#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lines of a bookmark file. Line 0, the position line, is ";" and the top line at which the
// book was left; every further line is a bookmark: the top line when it was added, ";", and its
// text. The menus list lines 1 onwards.

// A line whose first character is ";" counts as a position line wherever it stands; an empty
// line does not.
bool isPositionLine(const QString& line);

// The position line of a top line: ";" and the number.
QString positionLine(int topLine);

// The lines with every position line replaced by ";" and the top line.
QStringList withPosition(QStringList lines, int topLine);

// What a book without a bookmark file starts from, given the lines of the book that was left:
// its position line, which the new book then takes over, or ";0" when line 0 is a bookmark of
// that book. An empty list stays empty.
QStringList carriedPositionLine(const QStringList& lines);

// The number texts of the position lines that carry one (longer than ";" alone), in file order.
QStringList positionNumberTexts(const QStringList& lines);

// What a bookmark line shows in the menus: everything after its first ";", or the whole line
// when it has none.
QString bookmarkCaption(const QString& line);

// The line number of a bookmark: everything before its first ";", or the empty text when the
// line has none.
QString bookmarkNumberText(const QString& line);

// The line that a new bookmark adds.
QString bookmarkLine(int topLine, const QString& text);

// The entered text as the file will hold it: in the code page of the file (a character it lacks
// becomes "?"), without the characters of code 32 or less at either end, and with a blank for
// each NUL, CR and LF left inside, which would end the line or the whole file.
QString storedBookmarkText(const QString& entered);

// Why a trimmed text cannot name a bookmark ("No text!" or "; is not allowed!"), or nothing when
// it can.
std::optional<QString> bookmarkTextProblem(const QString& text);
