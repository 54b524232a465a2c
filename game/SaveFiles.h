#pragma once

#include "GameState.h"

#include <cstdio>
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

// Write game.playerName and game.pocket to game.playerFile; false when the old file
// had to be left as it was.
bool SavePlayer();
// Write game.recordMoney and game.recordName to the best-result file, unless it already
// holds a result at least as high (another game in the same directory may have saved
// one); then that result is taken into memory instead.
bool SaveRecord();
// Read the best-result file into game.recordMoney and game.recordName; on any other
// result than Ok the state is untouched.
LoadResult LoadRecord();
// Removes what saves killed midway left in the play directory; saves that other games
// are still writing go on.
void RemoveLeftoverSaves();
// Read an opened player file into game.playerName and game.pocket, and close it;
// a damaged file changes nothing.
LoadResult LoadPlayer(std::FILE* stream);
