#include "vcl/Graphics.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// The classic desktop's button face, which the bevels' light edge also uses.
constexpr TColor kClassicButtonFace = 0xD4D0C8;

} // namespace

QColor ToQColor(TColor color) {
    return QColor::fromRgb(color == clBtnFace ? kClassicButtonFace : color);
}

// Told the format, Qt reads the picture itself; left to guess, it loads every image plugin
// it has, the SVG library among them, to ask each.
QImage ReadPicture(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

TBitmap TBitmap::FromResource(const std::string& path) {
    return TBitmap(ReadPicture(path));
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    if (surface_.Empty()) {
        // A fresh surface is white and the size of its control.
        surface_.Image() = QImage(owner_.size(), QImage::Format_RGB32);
        surface_.Image().fill(ToQColor(clWhite));
    }
    QPainter painter(&surface_.Image());
    painter.drawImage(x, y, picture.Image());
    painter.end();
    owner_.update();
    Remember(x, y, picture);
}

// A picture drawn over the whole of an earlier one puts it out of sight.
void TCanvas::Remember(int x, int y, const TBitmap& picture) {
    const QRect place = QRect(x, y, picture.Width(), picture.Height()) & surface_.Image().rect();
    std::erase_if(shown_, [&](const Shown& shown) { return place.contains(shown.place); });
    if (!picture.Description().empty()) shown_.push_back({place, picture.Description()});
    drawn_ = true;
}

std::string TCanvas::Description() const {
    std::vector<const Shown*> order;
    for (const Shown& shown : shown_)
        order.push_back(&shown);
    std::ranges::stable_sort(order, [](const Shown* a, const Shown* b) {
        return std::pair(a->place.top(), a->place.left()) <
               std::pair(b->place.top(), b->place.left());
    });
    std::string text;
    for (const Shown* shown : order)
        text += (text.empty() ? "" : ", ") + shown->description;
    return text;
}

void TCanvas::Forget() {
    shown_.clear();
    drawn_ = false;
}
