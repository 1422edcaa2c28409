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

// The lines with every position line replaced by ";" and the top line.
QStringList withPosition(QStringList lines, int topLine);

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
// becomes "?"), then without the characters of code 32 or less at either end.
QString trimmedBookmarkText(const QString& entered);

// Why a trimmed text cannot name a bookmark ("No text!" or "; is not allowed!"), or nothing when
// it can.
std::optional<QString> bookmarkTextProblem(const QString& text);
