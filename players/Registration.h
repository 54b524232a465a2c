#pragma once

#include "board/Board.h"
#include "game/GameState.h"

class PlayerClaim;
class TForm;

// Both ask for a name and tell whether that player entered the state; playing is the
// window's claim on its player, which then passes to the one entered.
// Registration starts a new player under the name with the start money, in a new file.
bool RegisterPlayer(TForm& mainWindow, const Board& board, GameState& state, PlayerClaim& playing);
// Login goes on with that player's saved money.
bool LogIn(TForm& mainWindow, const Board& board, GameState& state, PlayerClaim& playing);
