#pragma once

#include "game/GameState.h"
#include "game/SaveLock.h"

#include <string>

// A message about a save file: its fixed first line, then where the file is and what the
// player can do about it. The game itself never changes or removes such a file.
std::string CannotOpenRecordMessage();
std::string DamagedRecordMessage();
std::string DamagedPlayerMessage(const std::string& name, const std::string& file);
// A throw's save that failed with error (an errno): the fixed line, where the file is and
// what the player can do, as far as the reason is known; the game saves again next time.
std::string CannotSaveMessage(const std::string& fixed, const std::string& file, int error);
// The same for a new player's file, which is never tried again: the player registers again.
std::string CannotRegisterMessage(const std::string& file, int error);
// The game ends, and a save that failed during the play failed again: the player's file,
// or the best result (with EWOULDBLOCK, another game was saving it).
std::string PocketLostAtEndMessage(const std::string& file, Money pocket);
std::string RecordLostAtEndMessage(Money money, int error);
// The same for the pocket, as a player enters the window in the place of the one before.
std::string PocketLostOnLeavingMessage(const std::string& file, Money pocket);
// The play directory plays on under another name than it had at the start.
std::string MovedDirectoryMessage();
// Only the fixed line when there is no file; more when something else lies in its place.
std::string PlayerNotFoundMessage(const std::string& name, const std::string& file);
// Another user's file lies where the player's claim goes, and stays: the game plays
// unguarded against a second window of the same player.
std::string StrangersLockMessage(const std::string& name, const std::string& lockFile);
// No lock keeps the player's other games off the best result (lock says why): the result
// stays in memory for a later save, and the player hears why once.
std::string NoRecordLockMessage(const SaveLock& lock, Money money);
// The same for the player's file at the entry: a second window could play the player too.
std::string UnguardedPlayerMessage(const std::string& name, const std::string& file,
                                   const SaveLock& lock);
// The player's file holds another window's pocket since this one last read or wrote it:
// this pocket is not written over it.
std::string PlayerChangedElsewhereMessage(const std::string& file, Money pocket);
