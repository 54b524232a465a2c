#include "Graphics.h"

#include <QPainter>
#include <QWidget>

namespace {

// The classic desktop's button face, which the bevels' light edge also uses.
constexpr TColor kClassicButtonFace = 0xD4D0C8;

} // namespace

QColor ToQColor(TColor color) {
    return QColor::fromRgb(color == clBtnFace ? kClassicButtonFace : color);
}

TBitmap TBitmap::FromResource(const std::string& path) {
    return TBitmap(QImage(QString::fromStdString(path)));
}

TColor TBitmap::Pixel(int x, int y) const {
    return image_.pixel(x, y) & 0xFFFFFF;
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    if (surface_.Empty()) {
        // A fresh surface is white and the size of its control.
        surface_.Image() = QImage(owner_.size(), QImage::Format_RGB32);
        surface_.Image().fill(Qt::white);
    }
    QPainter painter(&surface_.Image());
    painter.drawImage(x, y, picture.Image());
    painter.end();
    owner_.update();
}
