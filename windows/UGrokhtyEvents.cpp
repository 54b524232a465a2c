#include "windows/UGrokhty.h"

#include "board/Drawing.h"
#include "board/Pictures.h"
#include "board/Play.h"
#include "game/FileMessages.h"
#include "game/GameState.h"
#include "game/PlayDirectory.h"
#include "game/Random.h"
#include "game/SaveFiles.h"
#include "game/Speech.h"
#include "players/Registration.h"
#include "windows/UHelp.h"
#include "windows/URek.h"

#include <cstdlib>

namespace {

// Without its best-result file the game cannot run: the process ends before any window.
void LoadRecordOrExit() {
    switch (LoadRecord(game)) {
    case LoadResult::Ok:
        return;
    case LoadResult::CannotOpen:
        ShowMessage(CannotOpenRecordMessage());
        break;
    case LoadResult::Damaged:
        ShowMessage(DamagedRecordMessage());
        break;
    }
    std::exit(1);
}

} // namespace

void TTkubik::FormCreate() {
    SeedDice();
    FillPictures({Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10});
    DrawDecorDice(board_);
    DrawStrip(board_);
    DrawSlot(*Igrib, kLookSlot);
    game.rolling = false;
    game.rollTicks = 0;
    RememberPlayDirectory();
    LoadRecordOrExit();
    // Only now is this surely a play directory, where such files can be the game's.
    RemoveLeftoverSaves();
}

// The process ends at once, and the window is never destroyed: the saves are ended here.
void TTkubik::ExitClick() {
    SaveAtEnd(ShowMessage);
    std::exit(1);
}

// However the game ends, once: the pocket a failed save kept in memory is tried once more,
// and a best result that waited on another game's save is written. The player is let go
// only after, so no other window takes him up before his file is final.
void TTkubik::SaveAtEnd(void (*tell)(const std::string&)) {
    if (ended_) return;
    ended_ = true;
    const SaveOutcome player = SaveUnsavedPlayer(game);
    const SaveOutcome record = SaveUnsavedRecordAtEnd(game);
    if (!player) tell(PocketLostAtEndMessage(game.playerFile, game.pocket));
    if (!record) tell(RecordLostAtEndMessage(game.recordMoney, record.error));
    playing_ = PlayerClaim();
}

void TTkubik::Timer1Timer() {
    Blink(board_);
}

void TTkubik::NewClick() {
    NewGame(board_, game);
    Announce(NewGameSentence(game));
}

void TTkubik::StavkaClick() {
    Announce(StakeSentence(game, StakeTen(board_, game)));
}

void TTkubik::BrosokClick() {
    Throw(board_, game);
    // The roll timer ticks only for a throw, and from the click, so the 15th tick settles 1.5 s on.
    Timer2->SetEnabled(true);
}

// The settled throw is told once the focus is back on the stake, since a reader stops
// speaking when the focus moves.
void TTkubik::Timer2Timer() {
    const auto settled = RollTick(board_, game);
    // Between throws the roll timer sleeps; the rules count a throw's ticks.
    if (!game.rolling) Timer2->SetEnabled(false);
    if (settled) Announce(ThrowSentence(game, settled->outcome, settled->won));
}

void TTkubik::VseClick() {
    Announce(StakeSentence(game, StakeEverything(board_, game)));
}

void TTkubik::MHelpClick() {
    FHelp->ShowModal();
}

void TTkubik::MLuchClick() {
    FRek->PRek->SetCaption(BestResultText(game.recordName, game.recordMoney));
    FRek->ShowModal();
}

void TTkubik::MNewClick() {
    if (RegisterPlayer(*this, board_, game, playing_)) PlayerEntered();
}

void TTkubik::MOpenClick() {
    if (LogIn(*this, board_, game, playing_)) PlayerEntered();
}

// The start's hint has done its work; the focus goes on to the stake by itself.
void TTkubik::PlayerEntered() {
    SetRestingHint("");
    Announce(PlayerSentence(game));
}
