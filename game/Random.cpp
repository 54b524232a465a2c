/*
 * Throws the dice from one generator shared by the process. SeedDice reads seedClock once to set
 * its state, so a clock given to SetSeedClock later changes nothing until the next seeding. Each
 * RandomDie advances the state by one step.
 */
#include "game/Random.h"

#include <ctime>

namespace {

DiceGenerator generator;

std::uint32_t CalendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

std::function<std::uint32_t()> seedClock = CalendarSeconds;

} // namespace

void DiceGenerator::Seed(std::uint32_t t) {
    // Only the lower half is seeded; the upper half starts from zero.
    state_ = static_cast<std::uint32_t>(t * 22695477u + 1u);
}

std::uint32_t DiceGenerator::Next() {
    state_ = state_ * 0x0000015A00004E35ull + 1u;
    // Takes bits 32 to 62, as the low bits of such a generator repeat after short periods.
    return static_cast<std::uint32_t>(state_ >> 32) & 0x7FFFFFFFu;
}

void SeedDice() {
    generator.Seed(seedClock());
}

void SetSeedClock(std::function<std::uint32_t()> clock) {
    seedClock = std::move(clock);
}

int RandomDie() {
    return static_cast<int>(generator.Next() % 6) + 1;
}
