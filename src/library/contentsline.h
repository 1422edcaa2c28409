#pragma once

#include <QString>

// A line of a book's contents file: a chapter title, the first "&" of the line, then the line
// index at which the chapter begins. The line stays unparsed until its chapter is chosen.

// The most characters of a title a node shows: a tree that lays out a title of millions of
// characters at every repaint stops answering.
constexpr qsizetype kLongestChapterTitle = 1000;

// Everything before the first "&", cut after kLongestChapterTitle characters; a line without "&"
// has an empty title.
QString chapterTitle(const QString& line);

// Everything after the first "&". A line without "&" yields the whole line less its last
// character, which the jump then converts like any number text.
QString chapterNumberText(const QString& line);
