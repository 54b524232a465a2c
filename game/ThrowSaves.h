#pragma once

#include "game/AtomicFile.h"
#include "game/GameState.h"

// What the saves of a settled throw came to.
struct ThrowSaves {
    SaveOutcome player;
    SaveOutcome record;
};

// Saves a settled throw where the player's files are: his own file first, then a best result
// that he beat or that an earlier save left waiting.
ThrowSaves SaveThrow(GameState& state);
