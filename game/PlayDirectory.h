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
// The directory the game plays in has lost its name, and another one stands at the noted
// path: made anew, restored from a copy, or a link to elsewhere. The game never plays in
// it: it holds none of the game's claims, and may be another user's.
bool PlayDirectoryReplaced();
// Goes back to the noted path when the directory the game plays in has lost its name and
// that very directory stands there again, as when its disk is attached anew, so that saves
// land where the player and the launcher look for them.
void ReturnToPlayDirectory();
