#pragma once

#include "game/GameState.h"

// Fields a loader must leave alone when it refuses a file, for the tests and the fuzzers of
// the loaders: values no input can hold all at once, set before each load.
inline GameState Sentinels() {
    GameState state;
    state.playerName = state.recordName = "Петя";
    state.pocket = 777;
    state.recordMoney = 999;
    return state;
}
