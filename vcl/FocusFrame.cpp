#include "vcl/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void DrawFocusFrame(QPainter& painter, const QWidget& control, const QRect& area,
                    const QColor& background) {
    // The control its window gives the keys to, active or not, so that the window looks the
    // same however soon the desktop makes it active.
    if (control.window()->focusWidget() != &control) return;
    QStyleOptionFocusRect frame;
    frame.initFrom(&control);
    frame.rect = area.adjusted(1, 1, -1, -1);
    frame.backgroundColor = background;
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &control);
}
