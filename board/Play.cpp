#include "board/Play.h"

#include "board/Drawing.h"
#include "board/Pictures.h"
#include "game/Constants.h"
#include "game/FileMessages.h"
#include "game/Messages.h"
#include "game/PlayDirectory.h"
#include "game/Rules.h"
#include "game/SaveFiles.h"
#include "game/SaveLock.h"
#include "vcl/Button.h"
#include "vcl/Dialogs.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

#include <cerrno>
#include <string>

void ShowButtons(const Board& board, ButtonState state) {
    const bool playing = state == ButtonState::Ready || state == ButtonState::Staked;
    board.newGameButton->SetEnabled(playing);
    board.throwButton->SetEnabled(state == ButtonState::Staked);
    board.stakeButton->SetEnabled(playing);
    board.allInButton->SetEnabled(playing);
}

void ShowMoney(const Board& board, const GameState& state) {
    board.pocketLabel->SetCaption("Карман:    " + std::to_string(state.pocket) + " $");
    board.pocketLabel->SetAlignment(TAlignment::Center);
    board.bankPanel->SetCaption("Банк:    " + std::to_string(state.bank) + " $");
}

void NewGame(const Board& board, GameState& state) {
    board.pictures.Show(*board.mushroomImage, kGrinSlot);
    StartGame(state);
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board, state);
    DrawDecorDice(board);
}

namespace {

bool ShowStake(const Board& board, const GameState& state, bool staked) {
    if (!staked) return false;
    ShowMoney(board, state);
    ShowButtons(board, ButtonState::Staked);
    return true;
}

// Saves that work in a play directory that was renamed land where the launcher no longer
// looks; the player hears of each new name once.
std::string toldMovedTo;

void TellIfPlayDirectoryMoved(bool saved) {
    if (!PlayDirectoryLost()) {
        toldMovedTo.clear();
    } else if (saved && CurrentDirectoryPath() != toldMovedTo) {
        toldMovedTo = CurrentDirectoryPath();
        ShowMessage(MovedDirectoryMessage());
    }
}

// A best result that no lock guards is kept for a later save; the player hears why once.
bool toldNoRecordLock = false;

void TellIfNoRecordLock(const GameState& state, const SaveOutcome& record) {
    if (record || record.error != kNoSaveLock || toldNoRecordLock) return;
    toldNoRecordLock = true;
    // Asked again for why, and let go before the box.
    const std::string message =
        NoRecordLockMessage(SaveLock(SaveTargetOf(kRecordFile)), state.recordMoney);
    ShowMessage(message);
}

// Pays out on the last dice, updates the best result and saves the player.
Settlement SettleRoll(const Board& board, GameState& state) {
    const Money before = state.pocket;
    const Outcome outcome = Settle(state);
    const Money won = state.pocket - before;
    AnnounceDice(board);
    board.pictures.Show(*board.mushroomImage, outcome == Outcome::Lost ? kGapeSlot : kGrinSlot);
    // The player's own file first, and every save before any box: a box waits on the
    // player, and whatever ends the game meanwhile must find the throw saved.
    ReturnToPlayDirectory();
    const SaveOutcome player = SavePlayer(state);
    TakeRecordIfBeaten(state);
    const SaveOutcome record = SaveUnsavedRecord(state);
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board, state);
    if (!player)
        ShowMessage(
            player.error == kChangedElsewhere
                ? PlayerChangedElsewhereMessage(state.playerFile, state.pocket)
                : CannotSaveMessage(kCannotCreatePlayerFile, state.playerFile, player.error));
    // A record that waits on another game's save is kept for the next chance, unannounced.
    if (!record && record.error != EWOULDBLOCK && record.error != kNoSaveLock)
        ShowMessage(CannotSaveMessage(kCannotCreateRecordFile, kRecordFile, record.error));
    TellIfNoRecordLock(state, record);
    TellIfPlayDirectoryMoved(player && record);
    return {outcome, won};
}

} // namespace

bool StakeTen(const Board& board, GameState& state) {
    return ShowStake(board, state, StakeStep(state));
}

bool StakeEverything(const Board& board, GameState& state) {
    return ShowStake(board, state, StakeAll(state));
}

void Throw(const Board& board, GameState& state) {
    ShowButtons(board, ButtonState::Rolling);
    StartThrow(state);
}

std::optional<Settlement> RollTick(const Board& board, GameState& state) {
    if (!state.rolling) return std::nullopt;
    RollDice(board, state);
    if (!CountRollTick(state)) return std::nullopt;
    return SettleRoll(board, state);
}
