#include "board/Play.h"

#include "board/Drawing.h"
#include "board/Pictures.h"
#include "game/Constants.h"
#include "game/FileMessages.h"
#include "game/GameState.h"
#include "game/Messages.h"
#include "game/PlayDirectory.h"
#include "game/Rules.h"
#include "game/SaveFiles.h"
#include "vcl/Button.h"
#include "vcl/Dialogs.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SysUtils.h"

#include <cerrno>

void ShowButtons(const Board& board, ButtonState state) {
    const bool playing = state == ButtonState::Ready || state == ButtonState::Staked;
    board.New->SetEnabled(playing);
    board.Brosok->SetEnabled(state == ButtonState::Staked);
    board.Stavka->SetEnabled(playing);
    board.Vse->SetEnabled(playing);
}

void ShowMoney(const Board& board) {
    board.Karman->SetCaption("Карман:    " + IntToStr(game.pocket) + " $");
    board.Karman->SetAlignment(TAlignment::Center);
    board.Bank->SetCaption("Банк:    " + IntToStr(game.bank) + " $");
}

void NewGame(const Board& board) {
    ShowSlot(*board.Igrib, kGrinSlot);
    StartGame(game);
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board);
    DrawDecorDice(board);
}

namespace {

bool ShowStake(const Board& board, bool staked) {
    if (!staked) return false;
    ShowMoney(board);
    ShowButtons(board, ButtonState::Staked);
    return true;
}

// Saves that work in a play directory that was renamed land where the launcher no longer
// looks; the player hears of it once.
bool toldMoved = false;

void TellIfPlayDirectoryMoved(bool saved) {
    if (!PlayDirectoryLost()) {
        toldMoved = false;
    } else if (saved && !toldMoved) {
        toldMoved = true;
        ShowMessage(MovedDirectoryMessage());
    }
}

} // namespace

bool StakeTen(const Board& board) {
    return ShowStake(board, StakeStep(game));
}

bool StakeEverything(const Board& board) {
    return ShowStake(board, StakeAll(game));
}

void Throw(const Board& board) {
    ShowButtons(board, ButtonState::Rolling);
    StartThrow(game);
}

std::optional<Settlement> RollTick(const Board& board) {
    if (!game.rolling) return std::nullopt;
    RollDice(board);
    if (!CountRollTick(game)) return std::nullopt;
    // All four buttons come back; the settlement takes "Бросок" away again.
    ShowButtons(board, ButtonState::Staked);
    return SettleRoll(board);
}

Settlement SettleRoll(const Board& board) {
    const Money before = game.pocket;
    const Outcome outcome = Settle(game);
    const Money won = game.pocket - before;
    AnnounceDice(board);
    ShowSlot(*board.Igrib, outcome == Outcome::Lost ? kGapeSlot : kGrinSlot);
    // The player's own file first, and every save before any box: a box waits on the
    // player, and whatever ends the game meanwhile must find the throw saved.
    ReturnToPlayDirectory();
    const SaveOutcome player = SavePlayer(game);
    TakeRecordIfBeaten(game);
    const SaveOutcome record = SaveUnsavedRecord(game);
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board);
    if (!player)
        ShowMessage(CannotSaveMessage(kCannotCreatePlayerFile, game.playerFile, player.error));
    // A record that waits on another game's save is kept for the next chance, unannounced.
    if (!record && record.error != EWOULDBLOCK)
        ShowMessage(CannotSaveMessage(kCannotCreateRecordFile, kRecordFile, record.error));
    TellIfPlayDirectoryMoved(player && record);
    return {outcome, won};
}
