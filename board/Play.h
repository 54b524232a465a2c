#pragma once

#include "board/Board.h"
#include "game/Rules.h"

#include <optional>

// Which of the four game buttons are on.
enum class ButtonState { NoPlayer, Ready, Staked, Rolling };

void ShowButtons(const Board& board, ButtonState state);
// Writes the state's pocket and bank on the board.
void ShowMoney(const Board& board, const GameState& state);

// The steps of the main window's buttons and roll timer, on the state they play.
void NewGame(const Board& board, GameState& state);
// A stake from the pocket; false when the pocket held too little and nothing moved.
bool StakeTen(const Board& board, GameState& state);
bool StakeEverything(const Board& board, GameState& state);
void Throw(const Board& board, GameState& state);

// What a settled throw came to: its outcome and what it paid into the pocket.
struct Settlement {
    Outcome outcome;
    Money won;
};
// New dice for a rolling throw; the settlement when the tick ends the throw.
std::optional<Settlement> RollTick(const Board& board, GameState& state);
