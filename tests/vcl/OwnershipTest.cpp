#include "vcl/Form.h"
#include "vcl/Panel.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// A panel that tells when it is gone.
class WatchedPanel : public TPanel {
public:
    WatchedPanel(TControl* parent, bool& gone) : TPanel(parent), gone_(gone) {}
    ~WatchedPanel() override { gone_ = true; }

private:
    bool& gone_;
};

// A frame with two panels on top of each other and one inside the first.
class OwnershipTest : public ::testing::Test {
protected:
    OwnershipTest() {
        frame->SetBounds(0, 0, 100, 100);
        for (TPanel* panel : {first, second}) {
            panel->SetBounds(0, 0, 100, 30);
            panel->SetAlign(TAlign::Top);
        }
    }

    bool firstGone = false, innerGone = false, secondGone = false;
    TForm form{200, 150};
    TPanel* frame = new TPanel(&form);
    TPanel* first = new WatchedPanel(frame, firstGone);
    TPanel* inner = new WatchedPanel(first, innerGone);
    TPanel* second = new WatchedPanel(frame, secondGone);
};

TEST_F(OwnershipTest, AControlDeletedTakesItsWidgetAndItsPlace) {
    const QPointer<QWidget> widget = first->Widget();
    const QPointer<QWidget> innerWidget = inner->Widget();
    delete first;
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(innerWidget.isNull());
    EXPECT_TRUE(innerGone);
    // The panel below moves up into the place left, inside the frame's bevel.
    frame->SetBounds(0, 0, 100, 90);
    EXPECT_EQ(second->Widget()->geometry(), QRect(1, 1, 98, 30));
}

TEST_F(OwnershipTest, AWidgetDeletedTakesItsControlAndThoseInside) {
    delete first->Widget();
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(innerGone);
    EXPECT_FALSE(secondGone);
    frame->SetBounds(0, 0, 100, 90);
    EXPECT_EQ(second->Widget()->geometry(), QRect(1, 1, 98, 30));
}

TEST(FormOwnershipTest, AFormTakesEveryControlInside) {
    bool outerGone = false, innerGone = false;
    {
        TForm form(200, 150);
        auto* outer = new WatchedPanel(&form, outerGone);
        new WatchedPanel(outer, innerGone);
    }
    EXPECT_TRUE(outerGone);
    EXPECT_TRUE(innerGone);
}

} // namespace
