#pragma once

#include <QColor>

// The arithmetic of the about box, kept apart from its widgets.

// The box is this wide, its client area included.
inline constexpr int kAboutBoxWidth = 260;

// Where the parts below the notice stand, from the top of the client area, given the heights of
// the notice and of the description as they are laid out.
struct AboutLayout {
    int descriptionTop = 0;
    int emailRowTop = 0;
    int webRowTop = 0;
    int buttonTop = 0;
    int clientHeight = 0;
};
AboutLayout aboutLayout(int noticeHeight, int descriptionHeight);

// The background runs from light blue at the top to navy at the bottom in this many bands.
inline constexpr int kGradientBands = 255;

// The colour of band k (0 at the top): each of red, green and blue goes from the top colour to
// the bottom colour in steps of k / 254, the division truncating toward zero.
QColor gradientBandColor(int band);

// The band shown on pixel row y of a client area of the given height. The rows are shared out
// evenly, so the top row always shows the first band and the bottom row the last, also when the
// area has fewer rows than there are bands.
int gradientBandOfRow(int y, int height);
