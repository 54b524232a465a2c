// Times a throw: runs the command that clicks, and prints the milliseconds from its end (the
// button's release, which is when a button acts) until FILE is renamed into DIR or closed
// after writing there.
//   throwprobe DIR FILE -- CLICK-COMMAND [ARGS...]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMs = 10000;

bool RunToEnd(char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// True once an event in the buffer names the file.
bool Names(const char* buffer, ssize_t length, const std::string& file) {
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && file == event->name) return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return false;
}

bool WaitFor(int watch, const std::string& file) {
    alignas(inotify_event) char buffer[4096];
    pollfd events{watch, POLLIN, 0};
    while (poll(&events, 1, kTimeoutMs) == 1) {
        const ssize_t length = read(watch, buffer, sizeof buffer);
        if (length <= 0) return false;
        if (Names(buffer, length, file)) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: throwprobe DIR FILE -- CLICK-COMMAND [ARGS...]\n");
        return 2;
    }
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        std::perror("throwprobe");
        return 1;
    }
    if (!RunToEnd(argv + 4)) return 1;
    const Clock::time_point clicked = Clock::now();
    if (!WaitFor(watch, argv[2])) return 1;
    std::printf("%.1f\n",
                std::chrono::duration<double, std::milli>(Clock::now() - clicked).count());
    return 0;
}
