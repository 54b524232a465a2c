#pragma once

#include "board/Board.h"
#include "game/Random.h"
#include "game/Rules.h"

// Which of the four game buttons are on.
enum class ButtonState { NoPlayer, Ready, Staked, Rolling };

void ShowButtons(const Board& board, ButtonState state);
// Writes the state's pocket and bank on the board.
void ShowMoney(const Board& board, const GameState& state);

// What the main window's buttons came to, drawn from the state the rules left.
// A new game: the grinning mushroom, the buttons ready, the start money, fresh decoration.
void ShowNewGame(const Board& board, Dice& dice, const GameState& state);
// A stake placed: the money it moved, and the throw on offer.
void ShowStaked(const Board& board, const GameState& state);
// A throw begun: the game buttons are off while the dice roll.
void ShowRolling(const Board& board);
// Draws a settled throw: its dice told to a reader, the mushroom's face, the buttons ready
// for a new stake, and the money it left.
void ShowSettled(const Board& board, const SettledThrow& settled);
