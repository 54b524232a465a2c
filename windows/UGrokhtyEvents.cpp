#include "windows/UGrokhty.h"

#include "board/Drawing.h"
#include "board/Pictures.h"
#include "board/Play.h"
#include "game/Constants.h"
#include "game/FileMessages.h"
#include "game/GameState.h"
#include "game/PlayDirectory.h"
#include "game/Random.h"
#include "game/SaveFiles.h"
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

// A best result that waited on another game's save is not lost on the way out.
void TTkubik::ExitClick() {
    SaveUnsavedRecordAtEnd(game);
    std::exit(1);
}

void TTkubik::Timer1Timer() {
    Blink(board_);
}

void TTkubik::NewClick() {
    NewGame(board_);
}

void TTkubik::StavkaClick() {
    StakeTen(board_);
}

void TTkubik::BrosokClick() {
    Throw(board_);
    // The roll timer ticks only for a throw, and from the click, so the 15th tick settles 1.5 s on.
    Timer2->RunTicks(kRollTicksPerThrow);
}

void TTkubik::Timer2Timer() {
    const bool wasRolling = game.rolling;
    RollTick(board_);
    if (wasRolling && !game.rolling) Stavka->SetFocus();
}

void TTkubik::VseClick() {
    StakeEverything(board_);
}

void TTkubik::MHelpClick() {
    FHelp->ShowModal();
}

void TTkubik::MLuchClick() {
    FRek->PRek->SetCaption(BestResultText(game.recordName, game.recordMoney));
    FRek->ShowModal();
}

// A player who has just entered stakes next.
void TTkubik::MNewClick() {
    if (RegisterPlayer(*this, board_)) Stavka->SetFocus();
}

void TTkubik::MOpenClick() {
    if (LogIn(*this, board_)) Stavka->SetFocus();
}
