#pragma once

#include <QTimer>

#include <functional>

// A timer that ticks on the window thread, also while a modal window runs its loop.
class TTimer {
public:
    TTimer(int intervalMs, std::function<void()> onTimer);

    void SetEnabled(bool enabled);
    // Starts afresh, so the first tick is a whole interval away, and stops after that many.
    void RunTicks(int ticks);
    bool Enabled() const { return timer_.isActive(); }
    int Interval() const { return timer_.interval(); }

private:
    void Tick();

    QTimer timer_;
    std::function<void()> onTimer_;
    int ticksLeft_ = 0; // 0 while it runs without end
};
