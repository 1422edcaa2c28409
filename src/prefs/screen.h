#pragma once

#include <QColor>
#include <cstdint>

// What the settings file's values mean on this screen.

// A plain colour shows its red, green and blue bytes. Each of the 25 system colours takes the
// application palette's colour for the part it plays (clWindow the base of text fields,
// clBtnFace the button colour, clInfoBk the tooltip background and so on); a system colour number
// beyond them is black. "No colour" and other values show their low three bytes (white for none).
QColor screenColor(std::uint32_t color);

// The primary screen's logical pixels per inch, at which font sizes in points become pixels.
int screenPixelsPerInch();
