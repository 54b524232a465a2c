/*
 * Turns the outcome of a throw's two saves into message boxes, the player's first, then the
 * record's, then a moved play directory. Told must outlive the throw: it holds back the lock and
 * directory boxes already shown, while other failures are told each time.
 */
#include "windows/SaveNews.h"

#include "game/Constants.h"
#include "game/FileMessages.h"
#include "game/Messages.h"
#include "game/PlayDirectory.h"
#include "game/SaveFiles.h"
#include "game/SaveLock.h"
#include "vcl/Dialogs.h"

#include <cerrno>

namespace {

// Once the directory is no longer lost the path is forgotten, so a later move is told again, even
// to the same place.
void TellIfPlayDirectoryMoved(bool saved, Told& told) {
    if (!PlayDirectoryLost()) {
        told.movedTo.clear();
    } else if (saved && CurrentDirectoryPath() != told.movedTo) {
        told.movedTo = CurrentDirectoryPath();
        ShowMessage(MovedDirectoryMessage());
    }
}

void TellIfNoRecordLock(const GameState& state, const SaveOutcome& record, Told& told) {
    if (record || record.error != kNoSaveLock || told.noRecordLock) return;
    told.noRecordLock = true;
    // Asked again for why, and let go before the box.
    const std::string message =
        NoRecordLockMessage(SaveLock(SaveTargetOf(kRecordFile)), state.recordMoney);
    // The temporary lock ends with the statement above; built inside this call, the message would
    // hold it while the box is open.
    ShowMessage(message);
}

} // namespace

void TellThrowSaves(const GameState& state, const ThrowSaves& saves, Told& told) {
    const SaveOutcome& player = saves.player;
    const SaveOutcome& record = saves.record;
    if (!player)
        ShowMessage(
            player.error == kChangedElsewhere
                ? PlayerChangedElsewhereMessage(state.playerFile, state.pocket)
                : CannotSaveMessage(kCannotCreatePlayerFile, state.playerFile, player.error));
    // A record that waits on another game's save is kept for the next chance, unannounced.
    if (!record && record.error != EWOULDBLOCK && record.error != kNoSaveLock)
        ShowMessage(CannotSaveMessage(kCannotCreateRecordFile, kRecordFile, record.error));
    TellIfNoRecordLock(state, record, told);
    // After a failed save a move stays untold and unmarked, left for a later throw whose saves
    // both succeed.
    TellIfPlayDirectoryMoved(player && record, told);
}
