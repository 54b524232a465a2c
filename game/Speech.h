#pragma once

#include "game/GameState.h"
#include "game/Rules.h"

#include <string>

// What a screen reader says as the game goes on: one short Russian sentence for each
// change a player who only hears the game needs to know of.

// A settled throw: the dice in order, the outcome, what it paid, and the money after it.
std::string ThrowSentence(const GameState& settled, Outcome outcome, Money won);
// A press of a stake button: whether it staked, and the money after it; with nothing left
// to stake, what starts again.
std::string StakeSentence(const GameState& state, bool staked);
// A player has entered: whose game it is and the money.
std::string PlayerSentence(const GameState& state);
// «Новая»: the money of the new game.
std::string NewGameSentence(const GameState& state);
// Before any player: what to do, and the keys that do it.
std::string NoPlayerHint();
// While the dice roll: one word, for the start and for "where am I".
std::string RollingHint();
// «OK!» with no name to take: why nothing happened.
std::string NoNameSentence(const std::string& typed);
// A character past the longest name, which the field refused.
std::string NameFullSentence();
