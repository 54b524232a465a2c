#pragma once

#include "game/GameState.h"

#include <array>
#include <cstdint>
#include <string>

struct GameForms;

// The payout as the rules' table gives it, worked out apart from the game's own code: what a
// settled throw returns to the pocket for this bank.
Money Returned(const std::array<std::int32_t, 3>& dice, Money bank);

// The roll timer's ticks a throw lasts; the last of them settles it.
inline constexpr int kThrowTicks = 15;

// The main window as a player plays it: a player of that name, with no file yet, starts a
// new game, by the handler of «Новая», which is off until someone plays.
void StartPlaying(const GameForms& forms, const std::string& name);
// Stakes that many steps with «Ставка + 10» and throws with «Бросок», all by the real buttons.
void StakeAndThrow(const GameForms& forms, int steps = 1);
// Calls the roll timer's handler as its ticks would: kThrowTicks after a throw settles it.
void TickRoll(const GameForms& forms, int ticks);
