#include "vcl/Form.h"
#include "vcl/Panel.h"

#include <gtest/gtest.h>

namespace {

QRect Geometry(const TControl& control) {
    return control.Widget()->geometry();
}

// A panel of 100 x 80 with a single border (2 px), a raised outer and a lowered inner
// bevel of 2 px each: its aligned children share the 88 x 68 inside, from (6, 6).
class AlignTest : public ::testing::Test {
protected:
    AlignTest() {
        panel->SetBounds(10, 10, 100, 80);
        panel->SetBorderSingle(true);
        panel->SetBevelWidth(2);
        panel->SetBevelInner(TBevelCut::Lowered);
        for (TPanel* child : {top, hidden, bottom, left, client})
            child->SetBounds(0, 0, 15, 10);
        bottom->SetBounds(0, 0, 15, 12);
        hidden->SetBounds(0, 0, 15, 7);
        hidden->SetVisible(false);
        // Set the alignments against the creation order: creation order decides.
        client->SetAlign(TAlign::Client);
        left->SetAlign(TAlign::Left);
        bottom->SetAlign(TAlign::Bottom);
        hidden->SetAlign(TAlign::Top);
        top->SetAlign(TAlign::Top);
    }

    TForm form{200, 150};
    TPanel* panel = new TPanel(&form);
    TPanel* top = new TPanel(panel);
    TPanel* hidden = new TPanel(panel);
    TPanel* bottom = new TPanel(panel);
    TPanel* left = new TPanel(panel);
    TPanel* client = new TPanel(panel);
    TPanel* placed = new TPanel(panel);
};

TEST_F(AlignTest, EachChildTakesItsSideOfWhatIsLeftInCreationOrder) {
    EXPECT_EQ(Geometry(*top), QRect(6, 6, 88, 10));
    EXPECT_EQ(Geometry(*bottom), QRect(6, 62, 88, 12));
    EXPECT_EQ(Geometry(*left), QRect(6, 16, 15, 46));
    EXPECT_EQ(Geometry(*client), QRect(21, 16, 73, 46));
}

TEST_F(AlignTest, AHiddenChildTakesNothingUntilShown) {
    EXPECT_EQ(Geometry(*left), QRect(6, 16, 15, 46));
    hidden->SetVisible(true);
    EXPECT_EQ(Geometry(*hidden), QRect(6, 16, 88, 7));
    EXPECT_EQ(Geometry(*left), QRect(6, 23, 15, 39));
    EXPECT_EQ(Geometry(*client), QRect(21, 23, 73, 39));
}

TEST_F(AlignTest, PositionsCountFromInsideTheSingleBorder) {
    placed->SetBounds(5, 7, 20, 20);
    EXPECT_EQ(placed->Left(), 5);
    EXPECT_EQ(placed->Top(), 7);
    EXPECT_EQ(placed->Widget()->pos(), QPoint(7, 9));
    // The panel itself sits in a form, which has no border.
    EXPECT_EQ(panel->Left(), 10);
    EXPECT_EQ(panel->Widget()->pos(), QPoint(10, 10));
}

} // namespace
