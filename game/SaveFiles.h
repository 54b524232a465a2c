#pragma once

#include "game/AtomicFile.h"
#include "game/GameState.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// The two layouts, little-endian, no header, no padding:
//   player file:      L (int32), L name bytes ending in zero, pocket (uint32)
//   best-result file: money (uint32), L (int32), L name bytes ending in zero
// L counts the zero byte, so it lies in 1..9; a file that breaks that, ends early,
// or whose name does not end in zero is damaged.

enum class LoadResult { Ok, CannotOpen, Damaged };

std::string PlayerFileBytes(std::string_view name, Money pocket);
std::string RecordFileBytes(Money money, std::string_view holder);

// A save of a player no lock guards fails with this when another window changed his file.
inline constexpr int kChangedElsewhere = EBUSY;

// Writes the state's playerName and pocket to its playerFile; fails when the old file had to
// be left as it was, and marks the pocket unsaved until a save works. Where the state watches
// the file (playerFileSeen), it fails with kChangedElsewhere, writing nothing, when the file
// no longer holds what this game last read or wrote.
SaveOutcome SavePlayer(GameState& state);
// What a player's file holds now (a regular file only), or nothing.
std::string PlayerFileNow(const std::string& file);
// Saves the player's file once more if the state marks the pocket unsaved.
SaveOutcome SaveUnsavedPlayer(GameState& state);
// A save of the best result fails with this when no lock can keep the player's other games
// off the file (SaveLock tells why): it is never written unguarded.
inline constexpr int kNoSaveLock = ENOLCK;

// Writes the state's recordMoney and recordName to the best-result file, unless it already
// holds a result at least as high (another game in the same directory may have saved
// one); then that result is taken into the state instead. It waits a moment at most for
// another game that is saving the best result, and fails with EWOULDBLOCK when that game
// is saving still, and with kNoSaveLock when no lock can be had.
SaveOutcome SaveRecord(GameState& state);
// Saves the best result if the state marks it unsaved, and clears the mark once it is.
SaveOutcome SaveUnsavedRecord(GameState& state);
// The same at the end of the game, which waits for another game's save for as long as
// waitAMoment, called between tries, waits a moment and says to go on. A save that fails
// here is lost; there is no later one.
SaveOutcome SaveUnsavedRecordAtEnd(GameState& state, const std::function<bool()>& waitAMoment);
// A wait for it that gives up after wait.
std::function<bool()> WaitingFor(std::chrono::milliseconds wait);
// Reads the best-result file into the state's recordMoney and recordName; on any other
// result than Ok the state is untouched.
LoadResult LoadRecord(GameState& state);
// Removes what saves killed midway left in the play directory; saves that other games
// are still writing go on.
void RemoveLeftoverSaves();
// Reads an opened player file into the state's playerName and pocket, and closes it;
// a damaged file changes nothing.
LoadResult LoadPlayer(GameState& state, std::FILE* stream);
