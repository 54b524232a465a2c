#pragma once

#include <QRect>

#include <functional>

class QPainter;

// Draws what draw paints inside rect as it looks at 1× and magnifies it, without smoothing, to
// the painter's scale: a line one pixel wide at 1× is as many device pixels wide as the scale
// makes it, whatever width the drawing function would give it there. At 1× draw paints
// straight onto the painter. Only for lines and fills: text drawn so would not be sharp.
void DrawMagnified(QPainter& painter, const QRect& rect,
                   const std::function<void(QPainter&)>& draw);
