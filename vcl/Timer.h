#pragma once

#include <QTimer>

#include <functional>

// A timer that ticks on the window thread, also while a modal window runs its loop.
class TTimer {
public:
    TTimer(int intervalMs, std::function<void()> onTimer);

    // Enabling starts afresh, so the first tick is a whole interval away.
    void SetEnabled(bool enabled);
    bool Enabled() const { return timer_.isActive(); }
    int Interval() const { return timer_.interval(); }

private:
    QTimer timer_;
    std::function<void()> onTimer_;
};
