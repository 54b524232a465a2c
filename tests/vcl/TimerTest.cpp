#include "vcl/Timer.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Spins the event loop until the timer has stopped, or for a second at the most.
void RunUntilStopped(const TTimer& timer) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!timer.Enabled()) loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    poll.start(1);
    loop.exec();
}

// The roll timer runs for a throw only: its handler stops it, and the next throw starts it.
TEST(TimerTest, AHandlerStopsItsTimerAndEnablingStartsItAgain) {
    int ticks = 0;
    TTimer timer(2, [&] {
        if (++ticks % 3 == 0) timer.SetEnabled(false);
    });
    for (int round = 1; round <= 2; ++round) {
        RunUntilStopped(timer);
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(ticks, 3 * round);
        timer.SetEnabled(true);
        EXPECT_TRUE(timer.Enabled());
    }
}

// It ticks again and again without being asked; a busy machine may take its time, so the
// loop waits for the ticks, not for a span, and gives up only long after.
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
