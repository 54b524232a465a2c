#include "vcl/Bevel.h"

#include "vcl/Graphics.h"

#include <QColor>
#include <QPainter>

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
// The inner light edge of a sunken border is the button face itself, as on the classic desktop.
const QColor kLight = ToQColor(clBtnFace);

// One pixel of frame: the top and left sides in one colour, bottom and right in another.
QRect DrawRing(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace

QRect DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, int width) {
    if (cut == TBevelCut::None) return rect;
    const bool raised = cut == TBevelCut::Raised;
    for (int i = 0; i < width; ++i)
        rect =
            DrawRing(painter, rect, raised ? kHighlight : kShadow, raised ? kShadow : kHighlight);
    return rect;
}

QRect DrawSunkenEdge(QPainter& painter, QRect rect) {
    rect = DrawRing(painter, rect, kShadow, kHighlight);
    return DrawRing(painter, rect, kDarkShadow, kLight);
}
