#pragma once

#include <string>

// The play directory is the current directory the game started in, at the path it had then.
// It can be lost while the game runs: removed, renamed, or its disk taken away.

// Notes the current directory as the play directory; the game does so at its start.
void RememberPlayDirectory();
// The path the play directory had at the start, or the current directory's path when
// none was noted.
std::string PlayDirectoryPath();
// The noted path no longer leads to the directory the game plays in. False when none
// was noted.
bool PlayDirectoryLost();
// Where the game plays now, for telling the player; empty when that has no path any more.
std::string CurrentDirectoryPath();
// Goes back to the noted path when the directory the game plays in has lost its name (it
// was removed, or its disk detached) and a directory stands at that path again, so that
// saves land where the player and the launcher look for them.
void ReturnToPlayDirectory();
