/*
 * Works out the about box's vertical positions and background colours in integers, from heights
 * and row numbers passed in.
 */
#include "aboutgeometry.h"

#include "ui/colorref.h"

namespace {

const QColor kTopColor = colorFromRef(16758122);
const QColor kBottomColor = colorFromRef(0x800000); // navy

int bandComponent(int top, int bottom, int band) {
    // Multiplying before dividing keeps the small steps; band 254 gives exactly the bottom value.
    return top + (bottom - top) * band / (kGradientBands - 1);
}

} // namespace

AboutLayout aboutLayout(int noticeHeight, int descriptionHeight) {
    AboutLayout layout;
    // 35 is the notice's top, 30, plus a gap of 5, so it must change together with kNoticeTop.
    layout.descriptionTop = noticeHeight + 35;
    layout.emailRowTop = layout.descriptionTop + descriptionHeight + 7;
    layout.webRowTop = layout.emailRowTop + 14;
    layout.buttonTop = layout.emailRowTop + 37;
    layout.clientHeight = layout.emailRowTop + 68;
    return layout;
}

QColor gradientBandColor(int band) {
    return QColor(bandComponent(kTopColor.red(), kBottomColor.red(), band),
                  bandComponent(kTopColor.green(), kBottomColor.green(), band),
                  bandComponent(kTopColor.blue(), kBottomColor.blue(), band));
}

int gradientBandOfRow(int y, int height) {
    // A single row would make the divisor below zero.
    if (height <= 1)
        return 0;
    return y * (kGradientBands - 1) / (height - 1);
}
