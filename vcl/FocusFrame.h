#pragma once

#include <QRect>

class QColor;
class QPainter;
class QWidget;

// The classic dotted frame that shows which control has the keys, drawn just inside area,
// over a control of its own drawing whose ground there is background; nothing while the
// control does not have the focus.
void DrawFocusFrame(QPainter& painter, const QWidget& control, const QRect& area,
                    const QColor& background);
