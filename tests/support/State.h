#pragma once

#include "game/GameState.h"

#include <ostream>

// How a failed comparison of two states shows them: every field by its name.
void PrintTo(const GameState& state, std::ostream* out);
