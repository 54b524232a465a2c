#pragma once

#include <chrono>
#include <memory>
#include <optional>

class QObject;

// While it lives, the application waits on something the player asked for: every window
// shows the busy cursor and takes no input (no click, key or close box reaches a handler),
// while the event loop goes on drawing the windows and hearing the desktop.
class TBusyWait {
public:
    // grace: how long the wait may go on once the desktop asks the game to end.
    explicit TBusyWait(std::chrono::milliseconds grace);
    ~TBusyWait();
    TBusyWait(const TBusyWait&) = delete;
    TBusyWait& operator=(const TBusyWait&) = delete;

    // Lets the event loop run for a moment; false once the desktop asked the game to end
    // longer than grace ago, and the wait is to stop.
    bool Moment();
    // Whether the desktop asked the game to end while it waited.
    bool EndRequested() const { return endSeen_.has_value(); }

private:
    std::chrono::milliseconds grace_;
    std::optional<std::chrono::steady_clock::time_point> endSeen_;
    std::unique_ptr<QObject> inputEater_;
};
