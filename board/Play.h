#pragma once

#include "board/Board.h"
#include "game/Rules.h"

// Which of the four game buttons are on.
enum class ButtonState { NoPlayer, Ready, Staked, Rolling };

void ShowButtons(const Board& board, ButtonState state);
// Writes the state's pocket and bank on the board.
void ShowMoney(const Board& board, const GameState& state);

// The steps of the main window's buttons, on the state they play.
void NewGame(const Board& board, GameState& state);
// A stake from the pocket; false when the pocket held too little and nothing moved.
bool StakeTen(const Board& board, GameState& state);
bool StakeEverything(const Board& board, GameState& state);
void Throw(const Board& board, GameState& state);

// Draws a settled throw: its dice told to a reader, the mushroom's face, the buttons ready
// for a new stake, and the money it left.
void ShowSettled(const Board& board, const SettledThrow& settled);
