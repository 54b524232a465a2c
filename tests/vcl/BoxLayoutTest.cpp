// A message box's text and its buttons are centred in it, measured on its picture drawn at each
// scale: the ink of the text and the edges of the buttons are as far from the left side as from
// the right.
#include "tests/support/Cases.h"
#include "tests/support/Modal.h"
#include "vcl/Dialogs.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct BoxCase {
    const char* label;
    std::function<void()> open;
};

// Where something is drawn across a band of the picture: its first and last column.
struct Extent {
    int left = -1;
    int right = -1;
    bool Found() const { return left >= 0; }
};

// The columns, within rows top to bottom, where the picture differs from the box's face.
Extent DrawnAcross(const QImage& picture, int top, int bottom, QRgb face) {
    Extent extent;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == face) continue;
            if (!extent.Found() || x < extent.left) extent.left = x;
            extent.right = std::max(extent.right, x);
        }
    return extent;
}

// The box drawn at that scale, as a screen of that resolution would show it.
QImage Drawn(QWidget& box, double scale) {
    QImage picture(box.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    box.render(&picture);
    return picture;
}

// How much further from the left side than from the right something is drawn.
int OffCentre(const Extent& extent, int width) {
    return extent.left - (width - 1 - extent.right);
}

class BoxLayoutTest : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxLayoutTest, TextAndButtonsAreCentredAtEveryScale) {
    AnswerNextModal([](QWidget* modal) {
        auto& box = *qobject_cast<QMessageBox*>(modal);
        const QWidget& text = *box.findChild<QLabel*>("qt_msgbox_label");
        const QWidget& buttons = *box.findChild<QDialogButtonBox*>();
        ASSERT_LT(text.geometry().bottom(), buttons.geometry().top());
        for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << "at " << scale << "×");
            const QImage picture = Drawn(box, scale);
            const QRgb face = picture.pixel(0, picture.height() / 2);
            const auto band = [scale](int logical) { return int(logical * scale); };
            const Extent ink = DrawnAcross(picture, band(text.geometry().top()),
                                           band(text.geometry().bottom() + 1), face);
            const Extent edges = DrawnAcross(picture, band(buttons.geometry().top()),
                                             band(buttons.geometry().bottom() + 1), face);
            ASSERT_TRUE(ink.Found() && edges.Found());
            // An odd pixel left over goes to one side, rounded to the device's pixels at a
            // fractional scale; a glyph's ink may also start a pixel off its box.
            const int leftOver = int(std::ceil(scale));
            EXPECT_LE(std::abs(OffCentre(ink, picture.width())), 2 * leftOver)
                << "text from " << ink.left << " to " << ink.right << " of " << picture.width();
            EXPECT_LE(std::abs(OffCentre(edges, picture.width())), leftOver)
                << "buttons from " << edges.left << " to " << edges.right << " of "
                << picture.width();
        }
        box.done(0);
    });
    GetParam().open();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxLayoutTest,
    testing::Values(BoxCase{.label = "Message",
                            .open = [] { ShowMessage("Не могу найти игрока с именем - Вася !"); }},
                    BoxCase{
                        .label = "Question",
                        .open = [] { AskYesNo("Игрок Вася уже есть. Начать его игру заново?"); }},
                    BoxCase{.label = "TextNarrowerThanButtons", .open = [] { AskYesNo("Да?"); }},
                    BoxCase{.label = "TextOfOneLetter", .open = [] { ShowMessage("!"); }}),
    ByLabel);

} // namespace
