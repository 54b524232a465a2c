#include "vcl/Timer.h"

TTimer::TTimer(int intervalMs, std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {
    // Precise, so a run of ticks adds up to its length in time.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onTimer_(); });
    timer_.start();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}
