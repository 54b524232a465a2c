#pragma once

#include <cstdint>
#include <functional>

// The classic 64-bit linear congruential generator, so a given seed always throws
// the same dice.
class DiceGenerator {
public:
    void Seed(std::uint32_t t);
    // The next 31-bit value.
    std::uint32_t Next();

private:
    std::uint64_t state_ = 0;
};

// Where the dice read the time they are seeded from, in whole seconds.
using SeedClock = std::function<std::uint32_t()>;
// The calendar's seconds, as the game seeds its dice; tests give a clock of their own.
std::uint32_t CalendarSeconds();

// The game's dice, seeded once from the clock they are made with.
class Dice {
public:
    explicit Dice(const SeedClock& clock);
    // A die face, 1..6.
    int Roll();

private:
    DiceGenerator generator_{};
};
