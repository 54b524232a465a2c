#include "windows/MainWindow.h"

#include "board/Drawing.h"
#include "board/Pictures.h"
#include "board/Play.h"
#include "game/Captions.h"
#include "game/FileMessages.h"
#include "game/GameState.h"
#include "game/PlayDirectory.h"
#include "game/Rules.h"
#include "game/SaveFiles.h"
#include "game/Speech.h"
#include "game/ThrowSaves.h"
#include "players/Registration.h"
#include "vcl/BusyWait.h"
#include "windows/GameForms.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without its best-result file the game cannot run: the process ends before any window.
void LoadRecordOrExit(GameState& state) {
    switch (LoadRecord(state)) {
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

void TMainWindow::onCreated() {
    board_.pictures.Fill({dieFace1, dieFace2, dieFace3, dieFace4, dieFace5, dieFace6,
                          mushroomLookLeft, mushroomLookRight, mushroomGrin, mushroomGape});
    DrawDecorDice(board_, dice_);
    DrawStrip(board_, dice_);
    board_.pictures.Draw(*mushroomImage, kLookSlot);
    game_.rolling = false;
    game_.rollTicks = 0;
    RememberPlayDirectory();
    LoadRecordOrExit(game_);
    // Only now is this surely a play directory, where such files can be the game's.
    RemoveLeftoverSaves();
}

// The process ends at once, and the window is never destroyed: the saves are ended here.
void TMainWindow::onExit() {
    EndByPlayer();
    std::exit(1);
}

// The player chose to end the game, not to lose his best result: the window stays, busy and
// deaf to the player, until another game's save of it has ended and this one's is written,
// however long that game saves. The desktop asking the game to end meanwhile cuts the wait
// to what a signal alone gives, and what is lost is then told on the standard error.
void TMainWindow::EndByPlayer() {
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
std::vector<std::string> TMainWindow::SaveAtEnd(const std::function<bool()>& waitAMoment) {
    if (ended_) return {};
    ended_ = true;
    rollTimer->SetEnabled(false);
    const SaveOutcome player = SaveUnsavedPlayer(game_);
    const SaveOutcome record = SaveUnsavedRecordAtEnd(game_, waitAMoment);
    playing_ = PlayerClaim();
    std::vector<std::string> lost;
    if (!player) lost.push_back(PocketLostAtEndMessage(game_.playerFile, game_.pocket));
    if (!record) lost.push_back(RecordLostAtEndMessage(game_.recordMoney, record.error));
    return lost;
}

void TMainWindow::onBlinkTick() {
    Blink(board_);
}

void TMainWindow::onNewGame() {
    StartNewGame();
    Announce(NewGameSentence(game_));
}

void TMainWindow::onStake() {
    ShowStake(StakeStep(game_));
}

// The focus rests while the dice roll, and what is told there is that they roll.
void TMainWindow::onThrow() {
    SetRestingHint(RollingHint());
    ShowRolling(board_);
    StartThrow(game_);
    // The roll timer ticks only for a throw, and from the click, so the 15th tick settles 1.5 s on.
    rollTimer->SetEnabled(true);
}

// The walk of a throw goes down once: the rules settle it, the saves follow, and only then is
// it drawn and told, so that whatever ends the game at a box finds the throw saved. It is
// announced once the focus is back on the stake, since a reader stops speaking when the focus
// moves.
void TMainWindow::onRollTick() {
    // Between throws the roll timer sleeps; the rules count a throw's ticks.
    if (!game_.rolling) return rollTimer->SetEnabled(false);
    RollDice(board_, dice_, game_);
    if (!CountRollTick(game_)) return;
    rollTimer->SetEnabled(false);
    const SettledThrow settled = SettleThrow(game_);
    const ThrowSaves saves = SaveThrow(game_);
    ShowSettled(board_, settled);
    TellThrowSaves(game_, saves, told_);
    SetRestingHint("");
    Announce(ThrowSentence(game_, settled.outcome, settled.won));
}

void TMainWindow::onAllIn() {
    ShowStake(StakeAll(game_));
}

void TMainWindow::onHelp() {
    forms_.helpWindow->ShowModal();
}

void TMainWindow::onBestResult() {
    forms_.bestResultWindow->resultPanel->SetCaption(
        BestResultText(game_.recordName, game_.recordMoney));
    forms_.bestResultWindow->ShowModal();
}

void TMainWindow::onNewPlayer() {
    const Entry entry = RegisterPlayer(*forms_.nameDialog, game_, playing_);
    ShowEntry(entry);
    if (!entry.Entered()) return;
    StartNewGame();
    game_.playerName = entry.name;
    PlayerEntered();
}

// A login goes on with the saved pocket, and the stake that was never thrown goes.
void TMainWindow::onEnter() {
    const Entry entry = LogIn(*forms_.nameDialog, game_, playing_);
    ShowEntry(entry);
    if (!entry.Entered()) return;
    ForgetStakeOnEntry(game_);
    ShowButtons(board_, ButtonState::Ready);
    ShowMoney(board_, game_);
    DrawDecorDice(board_, dice_);
    PlayerEntered();
}

// A stake that moved nothing leaves the board as it was; the reader hears either.
void TMainWindow::ShowStake(bool staked) {
    if (staked) ShowStaked(board_, game_);
    Announce(StakeSentence(game_, staked));
}

void TMainWindow::StartNewGame() {
    StartGame(game_);
    ShowNewGame(board_, dice_, game_);
}

// The entered player's name is in the caption before any box about him; a refused name
// leaves the field once its box is read, to be typed afresh.
void TMainWindow::ShowEntry(const Entry& entry) {
    if (entry.Entered()) {
        SetCaption(MainCaption(entry.name));
        forms_.nameDialog->nameEdit->SetText("");
    }
    for (const std::string& message : entry.messages)
        ShowMessage(message);
    if (entry.kind == Entry::Kind::Refused) forms_.nameDialog->nameEdit->SetText("");
}

// The start's hint has done its work; the focus goes on to the stake by itself.
void TMainWindow::PlayerEntered() {
    SetRestingHint("");
    Announce(PlayerSentence(game_));
}
