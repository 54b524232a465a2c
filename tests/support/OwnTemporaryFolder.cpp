// Every test binary keeps its temporary files in one folder of its own, which a watcher removes
// once the binary has ended, however it ended: ctest ends a test that runs out of time with
// SIGKILL, which runs no TearDown, and the child of a threadsafe death test ends before any.
// Such a child, and whatever else the binary starts, finds the folder in its environment and
// keeps its files there too.
#include "tests/support/Pidfd.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kOwnFolder = "GROKHTY_TEST_TMPDIR";

std::string Parent() {
#ifdef GROKHTY_TEMPORARIES_IN_MEMORY
    // These binaries save thousands of times, and each save waits for the disk.
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
#endif
    return fs::temp_directory_path().string();
}

// Runs in a process of its own session, so that a kill of the binary's process group or tree
// misses it, and holds nothing of the binary's open but the pidfd it waits on.
[[noreturn]] void RemoveOnceEnded(int binary, const std::string& folder) {
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd)
        dup2(null, fd);
    dup2(binary, 3);
    close_range(4, ~0U, 0);
    if (chdir("/") != 0) _exit(1);
    // A pidfd reads as ready once its process has ended.
    pollfd ended{.fd = 3, .events = POLLIN, .revents = 0};
    while (poll(&ended, 1, -1) < 0)
        if (errno != EINTR) _exit(1);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    _exit(0);
}

// Before main, so that no thread runs yet and the fork copies only this one.
[[maybe_unused]] const bool kOwnTemporaryFolder = [] {
    if (std::getenv(kOwnFolder)) return false;
    std::string folder = Parent() + "/grokhty-tests.XXXXXX";
    if (!mkdtemp(folder.data())) return false;
    // Another user may pass through it, as through /tmp, to what a test opens to him.
    chmod(folder.c_str(), 0711);
    const int binary = PidfdOpen(getpid());
    const pid_t first = binary < 0 ? -1 : fork();
    if (first == 0) {
        setsid();
        const pid_t watcher = fork();
        if (watcher == 0) RemoveOnceEnded(binary, folder);
        _exit(watcher < 0 ? 1 : 0);
    }
    if (binary >= 0) close(binary);
    int status = 0;
    if (first < 0 || waitpid(first, &status, 0) != first || status != 0) {
        // No watcher: the binary's files go where they went before.
        rmdir(folder.c_str());
        return false;
    }
    setenv(kOwnFolder, folder.c_str(), 1);
    setenv("TMPDIR", folder.c_str(), 1);
    return true;
}();

} // namespace
