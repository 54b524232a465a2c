/*
 * Works out a payout on its own and plays the main window through the global form, which must
 * exist before the playing helpers are called.
 */
#include "tests/support/Throws.h"

#include "windows/UGrokhty.h"

Money Returned(const std::array<std::int32_t, 3>& dice, Money bank) {
    const auto [a, b, c] = dice;
    // Three alike also pass the pair test, so they are tested first: with a bank of 10, 4 4 4
    // returns 30 and 4 4 1 returns 20.
    if (a == b && b == c) return 3 * bank;
    if (a == b || b == c || a == c) return 2 * bank;
    return 0;
}

void StartPlaying(const std::string& name) {
    game.playerName = name;
    game.playerFile = name + ".dat";
    Tkubik->NewClick();
}

void StakeAndThrow(int steps) {
    for (int i = 0; i < steps; ++i)
        Tkubik->Stavka->Click();
    Tkubik->Brosok->Click();
}

void TickRoll(int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
        Tkubik->Timer2Timer();
}
