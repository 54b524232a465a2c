#pragma once

#include "game/GameState.h"

// The betting rules as plain functions of the game state; the board draws the results.

enum class Outcome { Triple, Pair, Lost };

Outcome Judge(const std::array<std::int32_t, 3>& dice);

// A fresh game: the start money in the pocket, nothing in the bank.
void StartGame(GameState& state);
// Moves one stake step from the pocket to the bank; false (and nothing moves) when the
// pocket holds less than a step.
bool StakeStep(GameState& state);
// Moves the whole pocket to the bank; false when the pocket is empty.
bool StakeAll(GameState& state);
// A login goes on with the pocket of the player's file, which holds what was staked and never
// thrown: the bank is emptied, or that money would count twice. A throw still rolling then
// settles on the empty bank.
void ForgetStakeOnEntry(GameState& state);
// Marks a throw as rolling from its first tick.
void StartThrow(GameState& state);
// Counts a roll tick; true at the tick that ends the throw (rolling is then false).
bool CountRollTick(GameState& state);
// Pays out on state.dice and empties the bank.
Outcome Settle(GameState& state);
// A pocket strictly above the best result makes the player its holder, still unsaved; true
// if so.
bool TakeRecordIfBeaten(GameState& state);

// What a settled throw came to, for the window to draw, save and tell.
struct SettledThrow {
    std::array<std::int32_t, 3> dice{};
    Outcome outcome = Outcome::Lost;
    // What it paid into the pocket.
    Money won = 0;
    Money pocket = 0;
    Money bank = 0;
    bool beatRecord = false;
};
// Settles the throw on state.dice and takes the best result if the pocket now beats it.
SettledThrow SettleThrow(GameState& state);
