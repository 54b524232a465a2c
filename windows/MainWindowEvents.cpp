#include "windows/MainWindow.h"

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
#include "vcl/BusyWait.h"
#include "windows/BestResultWindow.h"
#include "windows/HelpWindow.h"

#include <cstdio>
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
    EndByPlayer();
    std::exit(1);
}

// The player chose to end the game, not to lose his best result: the window stays, busy and
// deaf to the player, until another game's save of it has ended and this one's is written,
// however long that game saves. The desktop asking the game to end meanwhile cuts the wait
// to what a signal alone gives, and what is lost is then told on the standard error.
void TTkubik::EndByPlayer() {
    std::vector<std::string> lost;
    bool signalled = false;
    {
        TBusyWait busy(kEndGrace);
        lost = SaveAtEnd([&busy] { return busy.Moment(); });
        signalled = busy.EndRequested();
    }
    for (const std::string& text : lost)
        if (signalled)
            std::fprintf(stderr, "%s\n", text.c_str());
        else
            ShowMessage(text);
}

// However the game ends, once: the pocket a failed save kept in memory is tried once more,
// and a best result that waited on another game's save is written, waiting between tries
// while waitAMoment says so. A throw that still rolls is never settled, so nothing else saves
// meanwhile. The player is let go only after, so no other window takes him up before his
// file is final. Gives what could not be saved, to tell.
std::vector<std::string> TTkubik::SaveAtEnd(const std::function<bool()>& waitAMoment) {
    if (ended_) return {};
    ended_ = true;
    Timer2->SetEnabled(false);
    const SaveOutcome player = SaveUnsavedPlayer(game);
    const SaveOutcome record = SaveUnsavedRecordAtEnd(game, waitAMoment);
    playing_ = PlayerClaim();
    std::vector<std::string> lost;
    if (!player) lost.push_back(PocketLostAtEndMessage(game.playerFile, game.pocket));
    if (!record) lost.push_back(RecordLostAtEndMessage(game.recordMoney, record.error));
    return lost;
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

// The focus rests while the dice roll, and what is told there is that they roll.
void TTkubik::BrosokClick() {
    SetRestingHint(RollingHint());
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
    if (!settled) return;
    SetRestingHint("");
    Announce(ThrowSentence(game, settled->outcome, settled->won));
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
