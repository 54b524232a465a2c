/*
 * Keeps one pending step, which flock takes out and runs before handing its call to the next
 * definition that dlsym finds.
 */
#include "tests/game/NextFlock.h"

#include <dlfcn.h>
#include <sys/file.h>
#include <utility>

namespace {

std::function<void()>& Pending() {
    static std::function<void()> step;
    return step;
}

} // namespace

void BeforeNextFlock(std::function<void()> step) {
    Pending() = std::move(step);
}

extern "C" int flock(int fd, int operation) {
    static auto* real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    // Emptied before the step runs, so a flock inside the step cannot start it again.
    if (const std::function<void()> step = std::exchange(Pending(), nullptr)) step();
    return real(fd, operation);
}
