/*
 * Draws a two-coloured bitmap on an image control that lies on a green panel, then grabs the panel
 * and samples pixels of the result. With transparency on, the colour of the bitmap's bottom-left
 * pixel must give way to the panel, while the other colours stay; with it off, the bitmap must
 * show whole. The cases swap the colours to prove that the key comes from the pixel and not from a
 * fixed colour.
 */
#include "tests/support/Cases.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kPanelColor = clGreen;

struct PictureCase {
    const char* label;
    QColor leftHalf; // holds the bottom-left pixel, so it is the see-through key
    QColor rightHalf;
    bool transparent;
};

// Two halves, with a black square across the middle that is never see-through.
TBitmap TwoHalves(const PictureCase& c) {
    // This format has no alpha, so whatever shows through does so by the key colour alone.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(c.rightHalf);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixelColor(x, y, c.leftHalf);
    // The square covers 5 to 14 both ways, so it crosses the border of the halves at x = 10 and
    // leaves the corner pixel (0, 19) in the left colour.
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            image.setPixelColor(x, y, Qt::black);
    return TBitmap(image);
}

class TransparentImageTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(TransparentImageTest, KeyColourShowsThePanel) {
    const PictureCase& c = GetParam();
    TForm form(60, 40);
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, 40, 30);
    panel->SetColor(kPanelColor);
    auto* image = new TImage(panel);
    image->SetBounds(10, 5, 20, 20);
    image->SetTransparent(c.transparent);
    form.Show();
    image->Canvas()->Draw(0, 0, TwoHalves(c));

    // The grab includes the panel's children and has the panel's coordinates, so each sample below
    // adds the image's place, (10, 5), to a point of the bitmap.
    const QImage shot = panel->Widget()->grab().toImage();
    const QColor panelColour = ToQColor(kPanelColor);
    const QColor left = c.transparent ? panelColour : c.leftHalf;
    EXPECT_EQ(shot.pixelColor(10 + 1, 5 + 1), left);
    // This is the key pixel itself, (0, 19) in the bitmap; it must vanish like the rest of its
    // colour.
    EXPECT_EQ(shot.pixelColor(10 + 0, 5 + 19), left);
    EXPECT_EQ(shot.pixelColor(10 + 18, 5 + 1), c.rightHalf);
    // The points (7, 7) and (12, 12) lie in the square on either side of the halves' border, so
    // black is checked over both colours.
    EXPECT_EQ(shot.pixelColor(10 + 7, 5 + 7), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(10 + 12, 5 + 12), QColor(Qt::black));
    // Around the image the panel shows as it is.
    EXPECT_EQ(shot.pixelColor(5, 15), panelColour);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TransparentImageTest,
                         ::testing::Values(PictureCase{.label = "WhiteKey",
                                                       .leftHalf = Qt::white,
                                                       .rightHalf = Qt::red,
                                                       .transparent = true},
                                           PictureCase{.label = "RedKeyKeepsWhite",
                                                       .leftHalf = Qt::red,
                                                       .rightHalf = Qt::white,
                                                       .transparent = true},
                                           PictureCase{.label = "OpaqueShowsWhite",
                                                       .leftHalf = Qt::white,
                                                       .rightHalf = Qt::red,
                                                       .transparent = false}),
                         ByLabel);

} // namespace
