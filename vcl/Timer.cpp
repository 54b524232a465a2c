#include "vcl/Timer.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Tells whether a window is on the screen, each time that may have changed: a window
// manager minimises by unmapping, and Qt says so through the window's exposure.
class ScreenWatch : public QObject {
public:
    ScreenWatch(QWidget* window, std::function<void(bool)> onChange)
        : window_(window), onChange_(std::move(onChange)) {
        window->installEventFilter(this);
        WatchHandle();
    }

    bool OnScreen() const {
        return window_ && window_->isVisible() && !window_->isMinimized() &&
               window_->windowHandle() && window_->windowHandle()->isExposed();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
        case QEvent::Expose:
            WatchHandle();
            onChange_(OnScreen());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The platform's window is made when the window is first shown.
    void WatchHandle() {
        QWindow* handle = window_ ? window_->windowHandle() : nullptr;
        if (!handle || handle == handle_) return;
        handle_ = handle;
        handle->installEventFilter(this);
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    std::function<void(bool)> onChange_;
};

} // namespace

TTimer::TTimer(int intervalMs, std::function<void()> onTimer, TTimerPrecision precision)
    : interval_(intervalMs), onTimer_(std::move(onTimer)),
      schedule_(TTimerSchedule::Ms(intervalMs)) {
    timer_.setTimerType(precision == TTimerPrecision::Exact ? Qt::PreciseTimer : Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    SetEnabled(true);
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    schedule_.TickedAt(clock_());
    if (enabled && !asleep_)
        timer_.start(interval_);
    else
        timer_.stop();
}

void TTimer::SleepWhileHidden(QWidget* window, std::function<void(int missed)> onMissed) {
    onMissed_ = std::move(onMissed);
    auto watch = std::make_unique<ScreenWatch>(window, [this](bool onScreen) { Follow(onScreen); });
    const bool onScreen = watch->OnScreen();
    screenWatch_ = std::move(watch);
    Follow(onScreen);
}

void TTimer::Tick() {
    schedule_.TickedAt(clock_());
    // The first tick after a sleep comes early to keep its place; the rest an interval apart.
    if (timer_.interval() != interval_) timer_.start(interval_);
    onTimer_();
}

void TTimer::Follow(bool onScreen) {
    if (onScreen == !asleep_) return;
    if (onScreen)
        Wake();
    else
        Sleep();
}

void TTimer::Sleep() {
    asleep_ = true;
    timer_.stop();
}

void TTimer::Wake() {
    asleep_ = false;
    if (!enabled_) return;
    const TTimerSchedule::Waking waking = schedule_.WakeAt(clock_());
    timer_.start(static_cast<int>(waking.untilNext.count()));
    if (waking.missed > 0 && onMissed_) onMissed_(waking.missed);
}
