#pragma once

#include "board/Board.h"

class TForm;

// Asks for a name and starts a new player under it with the start money, in a new file;
// tells whether the player entered.
bool RegisterPlayer(TForm& mainWindow, const Board& board);
// Asks for a name and goes on with that player's saved money; tells whether the player entered.
bool LogIn(TForm& mainWindow, const Board& board);
// Lets the player the window plays go, for another game to take; the end of the process,
// however it ends, does the same.
void LetPlayerGo();
