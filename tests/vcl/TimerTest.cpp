#include "vcl/Timer.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The roll timer runs for a throw only: its handler stops it, and the next throw starts it.
// The loop ends as the handler stops the timer, not after a span: a busy machine may take its
// time, and only a timer that never stops meets the limit.
TEST(TimerTest, AHandlerStopsItsTimerAndEnablingStartsItAgain) {
    int ticks = 0;
    QEventLoop loop;
    TTimer timer(2, [&] {
        if (++ticks % 3 != 0) return;
        timer.SetEnabled(false);
        loop.quit();
    });
    for (int round = 1; round <= 2; ++round) {
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(ticks, 3 * round);
        timer.SetEnabled(true);
        EXPECT_TRUE(timer.Enabled());
    }
}

// It ticks again and again without being asked; the loop waits for the ticks, not for a span.
TEST(TimerTest, RunsWithoutEndFromCreation) {
    constexpr int kTicks = 3;
    int ticks = 0;
    QEventLoop loop;
    TTimer timer(2, [&] {
        if (++ticks == kTicks) loop.quit();
    });
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(ticks, kTicks) << "the timer stopped ticking";
}

} // namespace
