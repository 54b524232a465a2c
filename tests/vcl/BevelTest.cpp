/*
 * Checks DrawBevel and DrawSunkenEdge pixel by pixel against frames drawn here by hand. Both
 * versions go through DrawOn, which gives each a fresh image of one fill colour and keeps the
 * picture together with the rectangle the draw call returns. The plain tests compare picture and
 * rectangle at scale 1. The scaled test compares only pictures, taking the hand-drawn one at scale
 * 1 and magnifying it.
 */
#include "vcl/Bevel.h"
#include "tests/support/Cases.h"
#include "vcl/Graphics.h"

#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kDarkGrey(64, 64, 64);
const QColor kFace = ToQColor(clBtnFace);
const QColor kInside = ToQColor(clGreen);

// The oracle: a frame drawn ring by ring, top and left sides in one colour, then bottom and
// right in the other, each ring one pixel inside the last.
QRect Ring(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // The second colour is drawn last, so it owns the two corners both pairs of lines share, top
    // right and bottom left. Swapping the order would change those pixels and so the expected
    // picture.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    return rect.adjusted(1, 1, -1, -1);
}

// Each ring starts from the rectangle the last one returned: 3 rings on 40x30 leave 34x24 from (3,
// 3). With no cut the width is ignored and the rectangle comes back whole.
QRect HandBevel(QPainter& painter, QRect rect, TBevelCut cut, int width) {
    if (cut == TBevelCut::None) return rect;
    const bool raised = cut == TBevelCut::Raised;
    for (int i = 0; i < width; ++i)
        rect = Ring(painter, rect, raised ? kWhite : kGrey, raised ? kGrey : kWhite);
    return rect;
}

QRect HandSunkenEdge(QPainter& painter, QRect rect) {
    rect = Ring(painter, rect, kGrey, kWhite);
    return Ring(painter, rect, kDarkGrey, kFace);
}

struct Drawn {
    QImage image;
    QRect inside;
};

template <typename Draw> Drawn DrawOn(QSize size, Draw draw) {
    QImage image(size, QImage::Format_RGB32);
    // Pixels the frame leaves alone keep this colour, so drawing that strays into the inside shows
    // up as a difference.
    image.fill(kInside);
    QPainter painter(&image);
    const QRect inside = draw(painter, image.rect());
    // Painting has to be finished before the image is copied into the result.
    painter.end();
    return {image, inside};
}

// The first pixel where two images differ, for a readable failure.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
    // Goes row by row over the expected image's size, so the actual image must be at least as
    // large.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return std::string(1, '(') + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + actual.pixelColor(x, y).name().toStdString() + " instead of " +
                       expected.pixelColor(x, y).name().toStdString();
    return "none";
}

struct BevelCase {
    TBevelCut cut;
    int width;
    QSize size;
};

// GoogleTest finds this by its name and the parameter's type, and prints a case in words instead
// of raw bytes.
void PrintTo(const BevelCase& c, std::ostream* os) {
    *os << (c.cut == TBevelCut::Raised    ? "raised "
            : c.cut == TBevelCut::Lowered ? "lowered "
                                          : "none ")
        << c.width << " px on " << c.size.width() << "x" << c.size.height();
}

class BevelTest : public ::testing::TestWithParam<BevelCase> {};

TEST_P(BevelTest, SamePixelsAsTheRingsDrawnByHand) {
    const BevelCase& c = GetParam();
    const Drawn expected =
        DrawOn(c.size, [&](QPainter& p, QRect r) { return HandBevel(p, r, c.cut, c.width); });
    const Drawn actual =
        DrawOn(c.size, [&](QPainter& p, QRect r) { return DrawBevel(p, r, c.cut, c.width); });
    EXPECT_EQ(FirstDifference(actual.image, expected.image), "none");
    // The picture alone would not show a wrong returned rectangle, since nothing is drawn from it
    // here.
    EXPECT_EQ(actual.inside, expected.inside);
}

// Gives 3 cuts x 4 widths x 3 sizes = 36 cases. Even the widest bevel fits the smallest size: 10
// px on 40x30 leaves 20x10 inside.
std::vector<BevelCase> BevelCases() {
    std::vector<BevelCase> cases;
    for (TBevelCut cut : {TBevelCut::Raised, TBevelCut::Lowered, TBevelCut::None})
        for (int width : {1, 2, 3, 10})
            for (QSize size : {QSize(40, 30), QSize(321, 41), QSize(63, 129)})
                cases.push_back({cut, width, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CutsWidthsAndSizes, BevelTest, ::testing::ValuesIn(BevelCases()));

struct EdgeCase {
    QSize size;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.size.width() << "x" << c.size.height();
}

class SunkenEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SunkenEdgeTest, SamePixelsAsTheRingsDrawnByHand) {
    // An edge has a fixed depth of two rings, so the functions fit DrawOn without a lambda; 10x10
    // leaves 6x6 from (2, 2).
    const Drawn expected = DrawOn(GetParam().size, HandSunkenEdge);
    const Drawn actual = DrawOn(GetParam().size, DrawSunkenEdge);
    EXPECT_EQ(FirstDifference(actual.image, expected.image), "none");
    EXPECT_EQ(actual.inside, expected.inside);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SunkenEdgeTest,
                         ::testing::Values(EdgeCase{{10, 10}}, EdgeCase{{40, 30}},
                                           EdgeCase{{414, 260}}));

// At a whole scale a bevel and an edge are the 1× rings magnified, each ring as many device
// pixels wide as the scale.
struct ScaledCase {
    const char* label;
    // Takes lambdas that fix a cut and width as well as plain functions such as HandSunkenEdge.
    std::function<QRect(QPainter&, QRect)> hand;
    std::function<QRect(QPainter&, QRect)> drawn;
};

class ScaledBevelTest : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledBevelTest, IsTheOneXBevelMagnified) {
    const QSize size(40, 30);
    for (int scale : {2, 3}) {
        // By default scaled() does not smooth, so each pixel becomes a solid block, 3x3 at scale
        // 3, and no blended colours appear.
        const QImage expected = DrawOn(size, GetParam().hand).image.scaled(size * scale);
        QImage actual(size * scale, QImage::Format_RGB32);
        // Set before the painter opens, so that it works in logical units: the 40x30 rectangle
        // below then covers all 120x90 device pixels at scale 3.
        actual.setDevicePixelRatio(scale);
        actual.fill(kInside);
        QPainter painter(&actual);
        GetParam().drawn(painter, QRect(QPoint(), size));
        painter.end();
        actual.setDevicePixelRatio(1);
        EXPECT_EQ(FirstDifference(actual, expected), "none") << "at " << scale << "x";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScaledBevelTest,
    ::testing::Values(
        ScaledCase{
            .label = "RaisedOne",
            .hand = [](QPainter& p, QRect r) { return HandBevel(p, r, TBevelCut::Raised, 1); },
            .drawn = [](QPainter& p, QRect r) { return DrawBevel(p, r, TBevelCut::Raised, 1); }},
        ScaledCase{
            .label = "LoweredThree",
            .hand = [](QPainter& p, QRect r) { return HandBevel(p, r, TBevelCut::Lowered, 3); },
            .drawn = [](QPainter& p, QRect r) { return DrawBevel(p, r, TBevelCut::Lowered, 3); }},
        ScaledCase{.label = "SunkenEdge", .hand = HandSunkenEdge, .drawn = DrawSunkenEdge}),
    ByLabel);

} // namespace
