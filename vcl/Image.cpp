#include "vcl/Image.h"

#include "vcl/Accessible.h"
#include "vcl/Magnified.h"

#include <QPainter>

namespace {

constexpr QRgb kSeeThrough = qRgba(0, 0, 0, 0);

// The picture with every pixel of its bottom-left pixel's colour made see-through.
QImage KeyedOut(const QImage& picture) {
    // In this format each pixel is one QRgb, so the loop can compare and overwrite whole values.
    // The key is read first because the loop clears that corner pixel too.
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (line[x] == key) line[x] = kSeeThrough;
    }
    return shown;
}

// A screen reader takes the image for what is drawn on it, or else for its own picture.
class ImageWidget : public QWidget, public AccessibleControl {
public:
    using QWidget::QWidget;

    TBitmap picture;
    // Holds a reference to picture, so it must be declared after it, and a new picture is assigned
    // into the same object.
    TCanvas canvas{picture, *this};
    bool transparent = false;
    bool decorative = false;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }
    bool Decorative() const override { return decorative; }
    QString AccessibleName() const override {
        return QString::fromStdString(canvas.Drawn() ? canvas.Description()
                                                     : picture.Description());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.Empty()) return;
        QPainter painter(this);
        // On the device grid, so that no Qt release's rounding moves a pixel of it.
        magnified_.Draw(painter, picture.Image().rect(), Shown());
    }

private:
    // A roll's frame paints the dice again and again: each is keyed out once it has changed.
    const QImage& Shown() {
        if (!transparent) return picture.Image();
        if (keyedFrom_ != picture.Image().cacheKey()) {
            keyedOut_ = KeyedOut(picture.Image());
            keyedFrom_ = picture.Image().cacheKey();
        }
        return keyedOut_;
    }

    QImage keyedOut_;
    qint64 keyedFrom_ = 0;
    TMagnifiedPicture magnified_;
};

} // namespace

TImage::TImage(TControl* parent) : TControl(parent, new ImageWidget(parent->Widget())) {}

TCanvas* TImage::Canvas() {
    return &WidgetAs<ImageWidget>(Widget()).canvas;
}

void TImage::SetTransparent(bool transparent) {
    WidgetAs<ImageWidget>(Widget()).transparent = transparent;
    Widget()->update();
}

bool TImage::Transparent() const {
    return WidgetAs<ImageWidget>(Widget()).transparent;
}

void TImage::SetDecorative(bool decorative) {
    WidgetAs<ImageWidget>(Widget()).decorative = decorative;
}

// The new bitmap arrives without a description, so DescribePicture has to come after this call.
// Forget makes the name fall back from the drawn pictures to that description.
void TImage::LoadPicture(const std::string& resourcePath) {
    WidgetAs<ImageWidget>(Widget()).picture = TBitmap::FromResource(resourcePath);
    WidgetAs<ImageWidget>(Widget()).canvas.Forget();
    Widget()->update();
}

void TImage::DescribePicture(const std::string& description) {
    WidgetAs<ImageWidget>(Widget()).picture.SetDescription(description);
}

void TImage::NotifyReaders() {
    NotifyNameChange(Widget());
}

const TBitmap& TImage::Picture() const {
    return WidgetAs<ImageWidget>(Widget()).picture;
}
