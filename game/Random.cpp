#include "game/Random.h"

#include <ctime>

void DiceGenerator::Seed(std::uint32_t t) {
    // Only the lower half is seeded; the upper half starts from zero.
    state_ = static_cast<std::uint32_t>(t * 22695477u + 1u);
}

std::uint32_t DiceGenerator::Next() {
    state_ = state_ * 0x0000015A00004E35ull + 1u;
    // Takes bits 32 to 62, as the low bits of such a generator repeat after short periods.
    return static_cast<std::uint32_t>(state_ >> 32) & 0x7FFFFFFFu;
}

std::uint32_t CalendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

Dice::Dice(const SeedClock& clock) {
    generator_.Seed(clock());
}

int Dice::Roll() {
    return static_cast<int>(generator_.Next() % 6) + 1;
}
