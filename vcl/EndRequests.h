#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// While it lives, SIGTERM (the desktop logging out), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (its terminal closed) no longer kill the process at once: each becomes a call of
// onEnd from the event loop, after the handler that runs at that moment, and any save it
// makes, has finished. A modal loop open at the time runs the call too. One lives at a time; a
// second one does nothing.
class TEndRequests {
public:
    // Whether one of those signals came while one lived: a wait the player asked for then
    // ends soon.
    static bool Requested();

    explicit TEndRequests(std::function<void()> onEnd);
    ~TEndRequests();
    TEndRequests(const TEndRequests&) = delete;
    TEndRequests& operator=(const TEndRequests&) = delete;

private:
    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};
