#pragma once

#include <chrono>

// Where a repeating tick falls in time, kept across a sleep: on waking, the ticks slept
// through are counted, and the next one falls where it would have fallen without the sleep.
class TTimerSchedule {
public:
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::milliseconds;

    explicit TTimerSchedule(Ms interval) : interval_(interval) {}

    // The timer starts, or ticks: the next tick is a whole interval from now.
    void TickedAt(Clock::time_point now) { last_ = now; }

    struct Waking {
        int missed = 0;
        // Until the tick after those missed, more than zero and at most an interval.
        Ms untilNext{};
    };
    Waking WakeAt(Clock::time_point now);

private:
    Ms interval_;
    Clock::time_point last_{};
};
