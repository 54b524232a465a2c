#pragma once

#include "Board.h"

class TForm;

// Asks for a name and starts a new player under it with the start money, in a new file.
void RegisterPlayer(TForm& mainWindow, const Board& board);
// Asks for a name and goes on with that player's saved money.
void LogIn(TForm& mainWindow, const Board& board);
