/*
 * Goes back to the play directory before either save; a failed player save does not hold back the
 * best result.
 */
#include "game/ThrowSaves.h"

#include "game/PlayDirectory.h"
#include "game/SaveFiles.h"

ThrowSaves SaveThrow(GameState& state) {
    ReturnToPlayDirectory();
    const SaveOutcome player = SavePlayer(state);
    return {.player = player, .record = SaveUnsavedRecord(state)};
}
