// The compiled-in pictures: each one loads from the resource at its size with at most 16
// colours; the dice keep the white see-through convention and show the right pips; the
// mushroom faces differ from look_left only where their eyes or mouth are.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QImage Load(const char* name) {
    return QImage(QStringLiteral(":/pictures/") + QString::fromLatin1(name));
}

// A mark for each pixel of img, row by row, and where pixel p's mark is.
std::vector<bool> PixelMarks(const QImage& img) {
    return std::vector<bool>(static_cast<std::size_t>(img.width() * img.height()));
}

std::size_t MarkOf(const QImage& img, QPoint p) {
    return static_cast<std::size_t>(p.y() * img.width() + p.x());
}

// Pixels of `colour` 8-connected to `start`, marked in `seen`; returns how many.
int Flood(const QImage& img, QPoint start, QRgb colour, std::vector<bool>& seen) {
    std::vector<QPoint> todo{start};
    int count = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!img.rect().contains(p) || seen[MarkOf(img, p)] || img.pixel(p) != colour) continue;
        seen[MarkOf(img, p)] = true;
        ++count;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                todo.push_back(p + QPoint(dx, dy));
    }
    return count;
}

bool OnBorder(const QImage& img, QPoint p) {
    return p.x() == 0 || p.y() == 0 || p.x() == img.width() - 1 || p.y() == img.height() - 1;
}

// Black blobs that do not touch the image border: the pips inside the outline.
int CountPips(const QImage& img) {
    std::vector<bool> seen = PixelMarks(img);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (OnBorder(img, {x, y})) Flood(img, {x, y}, kBlack, seen);
    int pips = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Flood(img, {x, y}, kBlack, seen) > 0) ++pips;
    return pips;
}

struct Picture {
    const char* name;
    int width;
    int height;
};

const Picture kPictures[] = {
    {"die1.xpm", 20, 20},
    {"die2.xpm", 20, 20},
    {"die3.xpm", 20, 20},
    {"die4.xpm", 20, 20},
    {"die5.xpm", 20, 20},
    {"die6.xpm", 20, 20},
    {"mushroom_look_left.xpm", 30, 35},
    {"mushroom_look_right.xpm", 30, 35},
    {"mushroom_grin.xpm", 30, 35},
    {"mushroom_gape.xpm", 30, 35},
    {"icon.xpm", 32, 32},
};

TEST(Pictures, EachLoadsAtItsSizeWithAtMost16Colours) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const QImage img = Load(p.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(p.width, p.height));
        std::set<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colours.insert(img.pixel(x, y));
        EXPECT_LE(colours.size(), 16u);
    }
}

// The game keys out the colour of a die's bottom-left pixel, so that pixel is white and
// white may only be outside the outline, reached from the border without crossing it.
TEST(Pictures, DiceAreOpaqueWithWhiteOnlyOutsideTheOutline) {
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "die" + std::to_string(n) + ".xpm";
        SCOPED_TRACE(name);
        const QImage img = Load(name.c_str());
        ASSERT_EQ(img.size(), QSize(20, 20));
        EXPECT_EQ(img.pixel(0, 19), kWhite);
        EXPECT_EQ(img.pixel(0, 0), kWhite);
        EXPECT_EQ(img.pixel(19, 0), kWhite);
        EXPECT_EQ(img.pixel(19, 19), kWhite);
        std::vector<bool> outside = PixelMarks(img);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (OnBorder(img, {x, y})) Flood(img, {x, y}, kWhite, outside);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                EXPECT_EQ(qAlpha(img.pixel(x, y)), 255) << x << "," << y;
                if (img.pixel(x, y) == kWhite) {
                    EXPECT_TRUE(outside[MarkOf(img, {x, y})])
                        << "white inside at " << x << "," << y;
                }
            }
        // The face itself: no white within the outline's straight sides.
        for (int y = 3; y <= 16; ++y)
            for (int x = 3; x <= 16; ++x)
                EXPECT_NE(img.pixel(x, y), kWhite) << x << "," << y;
    }
}

TEST(Pictures, EachDieShowsItsNumberOfPips) {
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "die" + std::to_string(n) + ".xpm";
        EXPECT_EQ(CountPips(Load(name.c_str())), n) << name;
    }
}

TEST(Pictures, IconIsADieShowingThreeOnTransparency) {
    const QImage img = Load("icon.xpm");
    ASSERT_EQ(img.size(), QSize(32, 32));
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(img.pixel(16, 1)), 255);
    EXPECT_EQ(CountPips(img), 3);
}

// Where the mushroom's features are (in look_left); everything else is shared.
const QRect kLeftEye(9, 18, 4, 5);
const QRect kRightEye(17, 18, 4, 5);
const QRect kMouth(9, 22, 12, 8);

struct Face {
    const char* name;
    std::vector<QRect> changes;
};

const Face kFaces[] = {
    {"mushroom_look_right.xpm", {kLeftEye, kRightEye}},
    {"mushroom_grin.xpm", {kMouth}},
    {"mushroom_gape.xpm", {kMouth}},
};

TEST(Pictures, MushroomFacesDifferFromLookLeftOnlyInTheirFeatures) {
    const QImage base = Load("mushroom_look_left.xpm");
    ASSERT_EQ(base.size(), QSize(30, 35));
    for (const Face& face : kFaces) {
        SCOPED_TRACE(face.name);
        const QImage img = Load(face.name);
        ASSERT_EQ(img.size(), base.size());
        int changed = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixel(x, y) == base.pixel(x, y)) continue;
                ++changed;
                bool allowed = false;
                for (const QRect& r : face.changes)
                    allowed = allowed || r.contains(x, y);
                EXPECT_TRUE(allowed) << "changed at " << x << "," << y;
            }
        EXPECT_GT(changed, 0);
    }
}

// Mean column of the black (pupil) pixels in an eye, relative to the eye's centre.
double PupilOffset(const QImage& img, const QRect& eye) {
    double sum = 0;
    int n = 0;
    for (int y = eye.top(); y <= eye.bottom(); ++y)
        for (int x = eye.left(); x <= eye.right(); ++x)
            if (img.pixel(x, y) == kBlack) sum += x, ++n;
    return n == 0 ? 0 : sum / n - (eye.left() + eye.right()) / 2.0;
}

TEST(Pictures, MushroomLooksTheWayItsNameSays) {
    const QImage left = Load("mushroom_look_left.xpm");
    const QImage right = Load("mushroom_look_right.xpm");
    for (const QRect& eye : {kLeftEye, kRightEye}) {
        EXPECT_LT(PupilOffset(left, eye), 0);
        EXPECT_GT(PupilOffset(right, eye), 0);
    }
}

} // namespace
