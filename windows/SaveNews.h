#pragma once

#include "game/GameState.h"
#include "game/ThrowSaves.h"

#include <string>

// What the player has been told already of where his files go, so that he hears each once.
struct Told {
    // Saves that work in a play directory that was renamed land where the launcher no longer
    // looks: the last such directory he heard of.
    std::string movedTo{};
    // A best result that no lock guards is kept for a later save; he hears why once.
    bool noRecordLock = false;
};

// Shows a box for each save of a settled throw that the player must hear of.
void TellThrowSaves(const GameState& state, const ThrowSaves& saves, Told& told);
