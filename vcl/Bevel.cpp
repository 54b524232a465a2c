/*
 * Draws classic panel edges through DrawMagnified and returns the rectangle left inside them, so a
 * caller can nest another edge or fill what remains.
 */
#include "vcl/Bevel.h"

#include "vcl/Look.h"
#include "vcl/Magnified.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

QRect DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, int width) {
    if (cut == TBevelCut::None) return rect;
    DrawMagnified(painter, rect, [&](QPainter& oneX) {
        qDrawShadePanel(&oneX, rect, ClassicPalette(), cut == TBevelCut::Lowered, width);
    });
    // With a width of 2, a rect of 100 by 40 comes back as 96 by 36.
    return rect.adjusted(width, width, -width, -width);
}

// Dark grey and white outside, the darkest grey and the button face inside.
QRect DrawSunkenEdge(QPainter& painter, QRect rect) {
    DrawMagnified(painter, rect,
                  [&](QPainter& oneX) { qDrawWinPanel(&oneX, rect, ClassicPalette(), true); });
    return rect.adjusted(kSunkenEdgeWidth, kSunkenEdgeWidth, -kSunkenEdgeWidth, -kSunkenEdgeWidth);
}
