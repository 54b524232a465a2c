#include "board/Play.h"

#include "board/Drawing.h"
#include "board/Pictures.h"
#include "game/Rules.h"
#include "vcl/Button.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

#include <string>

void ShowButtons(const Board& board, ButtonState state) {
    const bool playing = state == ButtonState::Ready || state == ButtonState::Staked;
    board.newGameButton->SetEnabled(playing);
    board.throwButton->SetEnabled(state == ButtonState::Staked);
    board.stakeButton->SetEnabled(playing);
    board.allInButton->SetEnabled(playing);
}

namespace {

void ShowAmounts(const Board& board, Money pocket, Money bank) {
    board.pocketLabel->SetCaption("Карман:    " + std::to_string(pocket) + " $");
    board.pocketLabel->SetAlignment(TAlignment::Center);
    board.bankPanel->SetCaption("Банк:    " + std::to_string(bank) + " $");
}

bool ShowStake(const Board& board, const GameState& state, bool staked) {
    if (!staked) return false;
    ShowAmounts(board, state.pocket, state.bank);
    ShowButtons(board, ButtonState::Staked);
    return true;
}

} // namespace

void ShowMoney(const Board& board, const GameState& state) {
    ShowAmounts(board, state.pocket, state.bank);
}

void NewGame(const Board& board, GameState& state) {
    board.pictures.Show(*board.mushroomImage, kGrinSlot);
    StartGame(state);
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board, state);
    DrawDecorDice(board);
}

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

void ShowSettled(const Board& board, const SettledThrow& settled) {
    AnnounceDice(board);
    board.pictures.Show(*board.mushroomImage,
                        settled.outcome == Outcome::Lost ? kGapeSlot : kGrinSlot);
    ShowButtons(board, ButtonState::Ready);
    ShowAmounts(board, settled.pocket, settled.bank);
}
