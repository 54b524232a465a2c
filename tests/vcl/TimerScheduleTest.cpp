#include "vcl/TimerSchedule.h"

#include "tests/support/Cases.h"
#include "tests/support/Seed.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Ms = TTimerSchedule::Ms;
constexpr Ms kInterval{2000};
const TTimerSchedule::Clock::time_point kStart{std::chrono::hours(1)};

struct WakingCase {
    const char* label;
    Ms wokenAfter;
    int missed;
    Ms untilNext;
};

class TimerScheduleTest : public ::testing::TestWithParam<WakingCase> {};

// Woken that long after a tick, the schedule counts the ticks slept through and keeps the
// next one in its place.
TEST_P(TimerScheduleTest, CountsTheMissedTicksAndKeepsTheNextInPlace) {
    TTimerSchedule schedule(kInterval);
    schedule.TickedAt(kStart);
    const auto waking = schedule.WakeAt(kStart + GetParam().wokenAfter);
    EXPECT_EQ(waking.missed, GetParam().missed);
    EXPECT_EQ(waking.untilNext, GetParam().untilNext);
}

INSTANTIATE_TEST_SUITE_P(
    Wakings, TimerScheduleTest,
    ::testing::Values(
        WakingCase{.label = "At_once", .wokenAfter = Ms(0), .missed = 0, .untilNext = Ms(2000)},
        WakingCase{
            .label = "Before_its_tick", .wokenAfter = Ms(1500), .missed = 0, .untilNext = Ms(500)},
        WakingCase{.label = "Just_before_its_tick",
                   .wokenAfter = Ms(1999),
                   .missed = 0,
                   .untilNext = Ms(1)},
        WakingCase{
            .label = "On_its_tick", .wokenAfter = Ms(2000), .missed = 1, .untilNext = Ms(2000)},
        WakingCase{
            .label = "After_three", .wokenAfter = Ms(6500), .missed = 3, .untilNext = Ms(1500)},
        WakingCase{.label = "After_a_day",
                   .wokenAfter = Ms(86'400'001),
                   .missed = 43'200,
                   .untilNext = Ms(1999)}),
    ByLabel);

// Whatever the sleeps, every tick that falls due is either ticked or counted as missed, and
// each falls on its place a whole number of intervals from the start.
TEST(TimerScheduleRandomTest, EveryTickIsTickedOrMissedInItsPlace) {
    const unsigned seed = TestSeed("TIMER_SCHEDULE_SEED");
    std::mt19937 random(seed);
    TTimerSchedule schedule(kInterval);
    schedule.TickedAt(kStart);
    auto now = kStart, due = kStart + kInterval;
    long long ticks = 0;
    for (int step = 0; step < 2000; ++step) {
        if (random() % 2) {
            now = due;
            schedule.TickedAt(now);
            ++ticks;
            due = now + kInterval;
            continue;
        }
        // Asleep some time before the tick, woken up to half a minute later.
        const auto asleep = now + Ms(random() % static_cast<unsigned long>((due - now).count()));
        now = asleep + Ms(random() % 30'000);
        const auto waking = schedule.WakeAt(now);
        ticks += waking.missed;
        due = now + waking.untilNext;
        ASSERT_EQ(ticks, (now - kStart) / kInterval) << "step " << step << ", seed " << seed;
        ASSERT_EQ(due, kStart + (ticks + 1) * kInterval) << "step " << step << ", seed " << seed;
    }
}

} // namespace
