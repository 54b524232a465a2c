#pragma once

#include <QRect>

class QColor;
class QPainter;
class QWidget;

// The classic dotted frame that shows which control has the keys, drawn just inside area,
// over a control of its own drawing whose ground there is background; nothing while its
// window gives the keys to another control.
void DrawFocusFrame(QPainter& painter, const QWidget& control, const QRect& area,
                    const QColor& background);
