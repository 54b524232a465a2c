#include "vcl/BusyWait.h"
#include "vcl/Button.h"
#include "vcl/EndRequests.h"
#include "vcl/Form.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;

// While the end waits, the windows show the busy cursor, and nothing the player does reaches
// a handler: no click, no key, no close box; once it is over, all of them do again.
TEST(BusyWaitTest, ShowsTheBusyCursorAndTakesNoInputUntilItEnds) {
    TForm form(200, 100);
    int clicks = 0, closes = 0;
    form.OnClose = [&] { ++closes; };
    TButton* button = new TButton(&form);
    button->SetBounds(10, 10, 80, 25);
    button->OnClick = [&] { ++clicks; };
    form.Show();
    QWidget* pressed = button->Widget();
    {
        TBusyWait busy(2s);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QTest::keyClick(pressed, Qt::Key_Space);
        form.Window()->close();
        EXPECT_TRUE(busy.Moment());
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(form.Window()->isVisible());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(pressed, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    form.Window()->close();
    EXPECT_EQ(closes, 1);
}

// The desktop asking the game to end while it waits cuts the wait to the grace it was given:
// with none, the next moment already ends it, and says why.
TEST(BusyWaitTest, EndRequestEndsTheWaitAfterItsGrace) {
    const TEndRequests requests([] {});
    TBusyWait busy(0ms);
    EXPECT_FALSE(busy.EndRequested());
    raise(SIGTERM);
    EXPECT_FALSE(busy.Moment());
    EXPECT_TRUE(busy.EndRequested());
}

} // namespace
