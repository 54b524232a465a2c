#include "vcl/Magnified.h"

#include <QImage>
#include <QPaintEngine>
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

// The picture magnified to rect's place on the device grid.
QImage Magnified(const QTransform& toDevice, const QRect& rect, const QImage& picture) {
    return Magnify(picture.scaled(rect.size()),
                   PicturePixels(rect.left(), rect.width(), toDevice.dx(), toDevice.m11()),
                   PicturePixels(rect.top(), rect.height(), toDevice.dy(), toDevice.m22()));
}

// Draws shown one to one at the device pixel where rect begins.
void DrawOnGrid(QPainter& painter, const QRect& rect, const QImage& shown) {
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.drawImage(DeviceRect(toDevice, rect).topLeft(), shown);
    painter.restore();
}

// The whole 1× pixels of rect that the painter paints on at all: a widget's paint event clips
// to what has to be painted again.
QRect PaintedPart(const QPainter& painter, const QRect& rect) {
    QRectF part = rect;
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && !engine->systemClip().isEmpty())
        part &= painter.deviceTransform().inverted().mapRect(
            QRectF(engine->systemClip().boundingRect()));
    if (painter.hasClipping()) part &= painter.clipBoundingRect();
    return part.toAlignedRect() & rect;
}

// A picture of the device size of rect is drawn as it is, one to one.
bool OfDeviceSize(const QPainter& painter, const QRect& rect, const QImage& picture) {
    return picture.size() == DeviceSize(painter, rect);
}

} // namespace

QSize DeviceSize(const QPainter& painter, const QRect& rect) {
    return DeviceRect(painter.deviceTransform(), rect).size();
}

void DrawPicture(QPainter& painter, const QRect& rect, const QImage& picture) {
    if (!OnGrid(painter) || rect.isEmpty()) return painter.drawImage(rect, picture);
    if (OfDeviceSize(painter, rect, picture)) return DrawOnGrid(painter, rect, picture);
    // A die's frame paints a small piece of the panels under it: only that piece is magnified,
    // onto the same device pixels as in the whole.
    const QRect part = PaintedPart(painter, rect);
    if (part.isEmpty()) return;
    const QImage piece = picture.scaled(rect.size()).copy(part.translated(-rect.topLeft()));
    DrawOnGrid(painter, part, Magnified(painter.deviceTransform(), part, piece));
}

void TMagnifiedPicture::Draw(QPainter& painter, const QRect& rect, const QImage& picture) {
    if (!OnGrid(painter) || rect.isEmpty() || OfDeviceSize(painter, rect, picture))
        return DrawPicture(painter, rect, picture);
    const QTransform toDevice = painter.deviceTransform();
    if (picture.cacheKey() != from_ || rect != rect_ || toDevice != toDevice_) {
        magnified_ = Magnified(toDevice, rect, picture);
        from_ = picture.cacheKey();
        rect_ = rect;
        toDevice_ = toDevice;
    }
    DrawOnGrid(painter, rect, magnified_);
}

void DrawMagnified(QPainter& painter, const QRect& rect,
                   const std::function<void(QPainter&)>& draw) {
    if (!OnGrid(painter) || rect.isEmpty()) return draw(painter);
    // Drawn whole, since a line cut short at the picture's edge may take other pixels; only the
    // part painted on is magnified.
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
