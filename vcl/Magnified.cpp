#include "vcl/Magnified.h"

#include <QImage>
#include <QPainter>

void DrawMagnified(QPainter& painter, const QRect& rect,
                   const std::function<void(QPainter&)>& draw) {
    if (painter.device()->devicePixelRatioF() == 1.0 || rect.isEmpty()) return draw(painter);
    QImage oneX(rect.size(), QImage::Format_ARGB32_Premultiplied);
    oneX.fill(Qt::transparent);
    QPainter onOneX(&oneX);
    onOneX.setPen(painter.pen());
    onOneX.setBrush(painter.brush());
    onOneX.setFont(painter.font());
    onOneX.translate(-rect.topLeft());
    draw(onOneX);
    onOneX.end();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect, oneX);
    painter.restore();
}
