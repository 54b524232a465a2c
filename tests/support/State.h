#pragma once

#include "game/GameState.h"

// Every field of the two states alike, each reported by its name where it differs.
void ExpectSameState(const GameState& actual, const GameState& expected);
