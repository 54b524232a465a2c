#include "Image.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace {

class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;

    TBitmap picture;
    bool transparent = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.Empty()) return;
        QPainter painter(this);
        if (!transparent) {
            painter.drawImage(0, 0, picture.Image());
            return;
        }
        const QImage& image = picture.Image();
        QPixmap shown = QPixmap::fromImage(image);
        shown.setMask(QBitmap::fromImage(
            image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskOutColor)));
        painter.drawPixmap(0, 0, shown);
    }
};

ImageWidget& ImageOf(const TControl& control) {
    return *static_cast<ImageWidget*>(control.Widget());
}

} // namespace

TImage::TImage(TControl* parent)
    : TControl(parent, new ImageWidget(parent->Widget())),
      canvas_(ImageOf(*this).picture, *Widget()) {}

void TImage::SetTransparent(bool transparent) {
    ImageOf(*this).transparent = transparent;
    Widget()->update();
}

bool TImage::Transparent() const {
    return ImageOf(*this).transparent;
}

void TImage::LoadPicture(const std::string& resourcePath) {
    ImageOf(*this).picture = TBitmap::FromResource(resourcePath);
    Widget()->update();
}

const TBitmap& TImage::Picture() const {
    return ImageOf(*this).picture;
}
