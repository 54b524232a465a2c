#pragma once

#include "vcl/TimerSchedule.h"

#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

enum class TTimerPrecision {
    // A run of ticks adds up to its length in time.
    Exact,
    // A tick may come a twentieth of the interval early or late, with the system's other
    // wakeups.
    Coarse,
};

// A timer that ticks on the window thread, also while a modal window runs its loop.
class TTimer {
public:
    using Clock = std::function<TTimerSchedule::Clock::time_point()>;

    TTimer(int intervalMs, std::function<void()> onTimer,
           TTimerPrecision precision = TTimerPrecision::Exact);
    ~TTimer();

    // Enabling starts afresh, so the first tick is a whole interval away.
    void SetEnabled(bool enabled);
    // Enabled, asleep or awake.
    bool Enabled() const { return enabled_; }
    int Interval() const { return interval_; }

    // Sleeps, with no wakeup at all, while window is off the screen: not yet shown, hidden,
    // minimised or unmapped. Back on screen it hands onMissed the number of ticks it slept
    // through, if any, and the next tick comes where it would have come without the sleep.
    void SleepWhileHidden(QWidget* window, std::function<void(int missed)> onMissed);
    bool Asleep() const { return asleep_; }
    // Where the timer reads the time: the steady clock, unless a test pins it before it
    // enables the timer.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    void Tick();
    void Sleep();
    void Wake();
    void Follow(bool onScreen);

    int interval_;
    QTimer timer_;
    std::function<void()> onTimer_;
    std::function<void(int)> onMissed_;
    TTimerSchedule schedule_;
    Clock clock_ = [] { return TTimerSchedule::Clock::now(); };
    bool enabled_ = true;
    bool asleep_ = false;
    std::unique_ptr<QObject> screenWatch_;
};
