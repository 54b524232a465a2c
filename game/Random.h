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

// Seeds the game's generator from the clock, in whole seconds; once a process.
void SeedDice();
// Where SeedDice reads the time; tests set a clock of their own to predict the dice.
void SetSeedClock(std::function<std::uint32_t()> clock);
// A die face, 1..6.
int RandomDie();
