#include "vcl/TimerSchedule.h"

#include <algorithm>

TTimerSchedule::Waking TTimerSchedule::WakeAt(Clock::time_point now) {
    const Ms slept = std::max(Ms(0), std::chrono::floor<Ms>(now - last_));
    const auto missed = slept / interval_;
    // The missed ticks fall where their places were, so the next keeps its place too.
    last_ += missed * interval_;
    return {static_cast<int>(missed), interval_ - (slept - missed * interval_)};
}
