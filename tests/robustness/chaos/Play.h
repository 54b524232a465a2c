#pragma once

#include <string>

class ModalAnswerer;
class TMainWindow;

// Plays one command on the main window (see Commands.h) and tells what it showed:
//   entered NAME POCKET, refused NAME, skip NAME (the window plays him already)
//   money POCKET BANK                          after a stake or a new game
//   settled POCKET record=saved|unsaved player=saved|unsaved, nothrow (no stake)
//   ending exit|quit|close                     before the game is ended
//   unknown LINE
// The pocket and bank are read off their labels. Whether the best result and the player's
// file are still to be saved is the game's own mark: a game killed with one unsaved loses it.
void PlayCommand(TMainWindow& window, const std::string& line, ModalAnswerer& answerer);
