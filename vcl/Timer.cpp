#include "vcl/Timer.h"

TTimer::TTimer(int intervalMs, std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {
    // Precise, so a run of ticks adds up to its length in time.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
}

void TTimer::SetEnabled(bool enabled) {
    ticksLeft_ = 0;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void TTimer::RunTicks(int ticks) {
    ticksLeft_ = ticks;
    timer_.start();
}

// Stopped before the handler runs, so that the handler may start it again.
void TTimer::Tick() {
    if (ticksLeft_ > 0 && --ticksLeft_ == 0) timer_.stop();
    onTimer_();
}
