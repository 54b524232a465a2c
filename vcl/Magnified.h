#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include <functional>

class QPainter;

// Draws what draw paints inside rect as it looks at 1× and magnifies it, without smoothing, to
// the painter's scale: a line one pixel wide at 1× is as many device pixels wide as the scale
// makes it, whatever width the drawing function would give it there. At 1× draw paints
// straight onto the painter. Only for lines and fills: text drawn so would not be sharp.
void DrawMagnified(QPainter& painter, const QRect& rect,
                   const std::function<void(QPainter&)>& draw);

// The size in device pixels that rect covers on the painter.
QSize DeviceSize(const QPainter& painter, const QRect& rect);

// Draws a picture into rect: one of rect's device size one to one, any other magnified on the
// device grid as DrawMagnified does.
void DrawPicture(QPainter& painter, const QRect& rect, const QImage& picture);

// Draws a picture as DrawPicture does, keeping it magnified between paints: it is magnified
// again only once the picture, the place or the scale has changed.
class TMagnifiedPicture {
public:
    void Draw(QPainter& painter, const QRect& rect, const QImage& picture);

private:
    QImage magnified_;
    qint64 from_ = 0;
    QRect rect_;
    QTransform toDevice_;
};
