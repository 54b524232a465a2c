/*
 * Feeds standard input to the game from inside Qt's event loop: a notifier splits what arrives
 * into lines and queues them, and a timer takes one line at a time and plays it. Both run on the
 * same thread, so the queue needs no lock.
 */
#include "tests/robustness/chaos/Commands.h"

#include "tests/robustness/chaos/Facts.h"
#include "tests/robustness/chaos/Play.h"

#include <QApplication>

#include <unistd.h>

namespace {

constexpr int kPollMs = 5;

} // namespace

CommandReader::CommandReader(TMainWindow& window, ModalAnswerer& answerer)
    : window_(window), answerer_(answerer), input_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&input_, &QSocketNotifier::activated, [this] { ReadInput(); });
    QObject::connect(&next_, &QTimer::timeout, [this] { RunNext(); });
    next_.start(kPollMs);
}

void CommandReader::ReadInput() {
    char bytes[256];
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    if (got <= 0) {
        input_.setEnabled(false);
        Fact("eof");
        QApplication::exit(0);
        return;
    }
    // A read may stop in the middle of a line: "stake\nthr" queues "stake" and keeps "thr" until
    // the rest arrives with its line break.
    partial_.append(bytes, static_cast<std::size_t>(got));
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        queue_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
}

// The timer ticks in every modal loop too: a command waits for the one under way and for
// any box it opened.
void CommandReader::RunNext() {
    if (running_ || queue_.empty() || QApplication::activeModalWidget()) return;
    running_ = true;
    const std::string line = queue_.front();
    queue_.pop_front();
    Fact("cmd " + line);
    PlayCommand(window_, line, answerer_);
    running_ = false;
}
