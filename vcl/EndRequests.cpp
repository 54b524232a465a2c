#include "vcl/EndRequests.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing safely; writing one byte to a pipe is enough to
// wake the event loop, which does the rest.
int writeEnd = -1;
volatile std::sig_atomic_t requested = 0;

void WakeEventLoop(int) {
    const int saved = errno;
    requested = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = saved;
}

// SA_RESTART: a save the signal lands in goes on with its writes instead of failing them.
void Handle(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

bool TEndRequests::Requested() {
    return requested != 0;
}

TEndRequests::TEndRequests(std::function<void()> onEnd) {
    int ends[2];
    if (writeEnd >= 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, onEnd] {
        char bytes[16];
        while (read(readEnd_, bytes, sizeof bytes) > 0) {
        }
        onEnd();
    });
    Handle(WakeEventLoop);
}

TEndRequests::~TEndRequests() {
    if (readEnd_ < 0) return;
    Handle(SIG_DFL);
    notifier_.reset();
    close(readEnd_);
    close(writeEnd);
    writeEnd = -1;
}
