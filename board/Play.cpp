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

} // namespace

void ShowMoney(const Board& board, const GameState& state) {
    ShowAmounts(board, state.pocket, state.bank);
}

void ShowNewGame(const Board& board, const GameState& state) {
    board.pictures.Show(*board.mushroomImage, kGrinSlot);
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board, state);
    DrawDecorDice(board);
}

void ShowStaked(const Board& board, const GameState& state) {
    ShowMoney(board, state);
    ShowButtons(board, ButtonState::Staked);
}

void ShowRolling(const Board& board) {
    ShowButtons(board, ButtonState::Rolling);
}

void ShowSettled(const Board& board, const SettledThrow& settled) {
    AnnounceDice(board);
    board.pictures.Show(*board.mushroomImage,
                        settled.outcome == Outcome::Lost ? kGapeSlot : kGrinSlot);
    ShowButtons(board, ButtonState::Ready);
    ShowAmounts(board, settled.pocket, settled.bank);
}
