#include "vcl/Magnified.h"

#include "tests/support/Cases.h"
#include "tests/support/Seed.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

struct ScaleCase {
    const char* label;
    double scale;
};

class MagnifiedPartTest : public ::testing::TestWithParam<ScaleCase> {};

// A drawing with an edge on every side, a diagonal and a fill, as a bevel's or a die's.
void Pattern(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect.adjusted(2, 2, -2, -2), QColor(0x80, 0x80, 0x00));
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0x00, 0x00, 0xFF));
    painter.drawLine(rect.topLeft(), rect.bottomRight());
}

// The picture: every pixel its own, so that a pixel shown from the wrong place shows.
QImage Noise(QSize size, std::mt19937& random) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, 0xFF000000 | (random() & 0xFFFFFF));
    return picture;
}

// A device of the scale, with the drawing put at offset there, as a widget in its window.
QImage Drawn(double scale, QPoint offset, const QRect* clip,
             const std::function<void(QPainter&)>& draw) {
    QImage device(160, 120, QImage::Format_ARGB32_Premultiplied);
    device.fill(Qt::black);
    QPainter painter(&device);
    painter.scale(scale, scale);
    painter.translate(offset);
    if (clip) painter.setClipRect(*clip);
    draw(painter);
    return device;
}

// A paint that has only a part to paint again magnifies only that part, onto the very device
// pixels the whole would have given it, for drawings and pictures alike.
TEST_P(MagnifiedPartTest, APartPaintsAsTheWholeDoesThere) {
    const unsigned seed = TestSeed("MAGNIFIED_PART_SEED");
    std::mt19937 random(seed);
    const double scale = GetParam().scale;
    for (int round = 0; round < 50; ++round) {
        const QPoint offset(int(random() % 7), int(random() % 7));
        const QRect rect(int(random() % 5), int(random() % 5), 8 + int(random() % 30),
                         8 + int(random() % 25));
        const QRect clip(rect.left() + int(random() % unsigned(rect.width())),
                         rect.top() + int(random() % unsigned(rect.height())),
                         1 + int(random() % 12), 1 + int(random() % 12));
        const QImage picture = Noise(rect.size(), random);
        const std::function<void(QPainter&)> draws[] = {
            [&](QPainter& p) { DrawMagnified(p, rect, [&](QPainter& q) { Pattern(q, rect); }); },
            [&](QPainter& p) { DrawPicture(p, rect, picture); },
        };
        for (const auto& draw : draws) {
            const QImage whole = Drawn(scale, offset, nullptr, draw);
            const QImage part = Drawn(scale, offset, &clip, draw);
            const QRect shown =
                QTransform().scale(scale, scale).translate(offset.x(), offset.y()).mapRect(clip);
            for (int y = shown.top() + 1; y < shown.bottom(); ++y)
                for (int x = shown.left() + 1; x < shown.right(); ++x)
                    ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y))
                        << "device pixel " << x << "," << y << " in round " << round << ", seed "
                        << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MagnifiedPartTest,
                         ::testing::Values(ScaleCase{.label = "x1_25", .scale = 1.25},
                                           ScaleCase{.label = "x1_5", .scale = 1.5},
                                           ScaleCase{.label = "x2", .scale = 2},
                                           ScaleCase{.label = "x3", .scale = 3}),
                         ByLabel);

} // namespace
