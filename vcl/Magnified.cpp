#include "vcl/Magnified.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace {

// Each 1× edge falls on the device pixel that Qt rounds a filled rectangle's edge to, so that
// a magnified drawing meets the fills of the widgets around it without a seam.
int DeviceEdge(double offset, double scale, int at) {
    return qRound(offset + at * scale);
}

QRect DeviceRect(const QTransform& toDevice, const QRect& rect) {
    return QRect(QPoint(DeviceEdge(toDevice.dx(), toDevice.m11(), rect.left()),
                        DeviceEdge(toDevice.dy(), toDevice.m22(), rect.top())),
                 QPoint(DeviceEdge(toDevice.dx(), toDevice.m11(), rect.right() + 1) - 1,
                        DeviceEdge(toDevice.dy(), toDevice.m22(), rect.bottom() + 1) - 1));
}

// The picture's pixel that each device pixel of a span shows, from its first device pixel on.
std::vector<int> PicturePixels(int first, int count, double offset, double scale) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i)
        for (int pixel = DeviceEdge(offset, scale, first + i);
             pixel < DeviceEdge(offset, scale, first + i + 1); ++pixel)
            shown.push_back(i);
    return shown;
}

QImage Magnify(const QImage& picture, const std::vector<int>& columns,
               const std::vector<int>& rows) {
    const QImage from = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage magnified(int(columns.size()), int(rows.size()), from.format());
    for (int y = 0; y < magnified.height(); ++y) {
        const auto* line =
            reinterpret_cast<const QRgb*>(from.constScanLine(rows[static_cast<std::size_t>(y)]));
        auto* to = reinterpret_cast<QRgb*>(magnified.scanLine(y));
        for (int x = 0; x < magnified.width(); ++x)
            to[x] = line[columns[static_cast<std::size_t>(x)]];
    }
    return magnified;
}

// At 1× drawing goes straight on; turned or sheared drawing has no pixel grid to keep.
bool OnGrid(const QPainter& painter) {
    return painter.deviceTransform().type() == QTransform::TxScale;
}

} // namespace

QSize DeviceSize(const QPainter& painter, const QRect& rect) {
    return DeviceRect(painter.deviceTransform(), rect).size();
}

void DrawPicture(QPainter& painter, const QRect& rect, const QImage& picture) {
    if (!OnGrid(painter) || rect.isEmpty()) return painter.drawImage(rect, picture);
    const QTransform toDevice = painter.deviceTransform();
    const QRect device = DeviceRect(toDevice, rect);
    const QImage shown =
        picture.size() == device.size()
            ? picture
            : Magnify(picture.scaled(rect.size()),
                      PicturePixels(rect.left(), rect.width(), toDevice.dx(), toDevice.m11()),
                      PicturePixels(rect.top(), rect.height(), toDevice.dy(), toDevice.m22()));
    painter.save();
    // Drawn in device pixels, one to one.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.drawImage(device.topLeft(), shown);
    painter.restore();
}

void DrawMagnified(QPainter& painter, const QRect& rect,
                   const std::function<void(QPainter&)>& draw) {
    if (!OnGrid(painter) || rect.isEmpty()) return draw(painter);
    QImage oneX(rect.size(), QImage::Format_ARGB32_Premultiplied);
    oneX.fill(Qt::transparent);
    QPainter onOneX(&oneX);
    onOneX.setPen(painter.pen());
    onOneX.setBrush(painter.brush());
    onOneX.setFont(painter.font());
    onOneX.translate(-rect.topLeft());
    draw(onOneX);
    onOneX.end();
    DrawPicture(painter, rect, oneX);
}
