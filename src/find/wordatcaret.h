#pragma once

#include <string_view>

// The search text that Find offers: the word under the caret, else the nearest word before the
// caret on its line, else the first word after it; empty on a line without words. Words are runs
// of characters other than the codes 0 to 32, so punctuation belongs to the word it touches.
std::string_view wordAtCaret(std::string_view line, int column);
