// Preloaded into the game, stands in for the C library's time(): the calendar clock reads
// PINNED_CLOCK seconds, so the dice seeded from it are known before the game starts.
#include <cstdlib>
#include <ctime>

extern "C" std::time_t time(std::time_t* out) {
    const char* pinned = std::getenv("PINNED_CLOCK");
    const std::time_t now = pinned ? std::strtoll(pinned, nullptr, 10) : 0;
    if (out) *out = now;
    return now;
}
