#include "vcl/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void DrawFocusFrame(QPainter& painter, const QWidget& control, const QRect& area,
                    const QColor& background) {
    if (!control.hasFocus()) return;
    QStyleOptionFocusRect frame;
    frame.initFrom(&control);
    frame.rect = area.adjusted(1, 1, -1, -1);
    frame.backgroundColor = background;
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &control);
}
