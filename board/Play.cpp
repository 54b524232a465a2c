/*
 * Puts each stage of play on the board: which buttons are on, the amounts, the dice and the
 * mushroom's face. Money is only read here, never changed.
 */
#include "board/Play.h"

#include "board/Drawing.h"
#include "board/Pictures.h"
#include "game/Rules.h"
#include "vcl/Button.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

#include <string>

void ShowButtons(const Board& board, ButtonState state) {
    // NoPlayer and Rolling turn all four buttons off; Ready leaves just the throw off, since it
    // needs a stake first.
    const bool playing = state == ButtonState::Ready || state == ButtonState::Staked;
    board.parts.newGameButton->SetEnabled(playing);
    board.parts.throwButton->SetEnabled(state == ButtonState::Staked);
    board.parts.stakeButton->SetEnabled(playing);
    board.parts.allInButton->SetEnabled(playing);
}

namespace {

// Takes bare amounts because a settled throw brings its own pocket and bank instead of a
// GameState.
void ShowAmounts(const Board& board, Money pocket, Money bank) {
    board.parts.pocketLabel->SetCaption("Карман:    " + std::to_string(pocket) + " $");
    board.parts.pocketLabel->SetAlignment(TAlignment::Center);
    board.parts.bankPanel->SetCaption("Банк:    " + std::to_string(bank) + " $");
}

} // namespace

void ShowMoney(const Board& board, const GameState& state) {
    ShowAmounts(board, state.pocket, state.bank);
}

void ShowNewGame(const Board& board, Dice& dice, const GameState& state) {
    board.pictures.Show(*board.parts.mushroomImage, kGrinSlot);
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board, state);
    // This also sets the three throw dice back to sixes.
    DrawDecorDice(board, dice);
}

void ShowStaked(const Board& board, const GameState& state) {
    ShowMoney(board, state);
    ShowButtons(board, ButtonState::Staked);
}

void ShowRolling(const Board& board) {
    ShowButtons(board, ButtonState::Rolling);
}

void ShowSettled(const Board& board, const SettledThrow& settled) {
    // Paints nothing: the faces the last RollDice drew stay, and readers are told of them now.
    AnnounceDice(board);
    board.pictures.Show(*board.parts.mushroomImage,
                        settled.outcome == Outcome::Lost ? kGapeSlot : kGrinSlot);
    ShowButtons(board, ButtonState::Ready);
    ShowAmounts(board, settled.pocket, settled.bank);
}
