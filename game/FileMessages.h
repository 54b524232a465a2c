#pragma once

#include <string>

// A message about a save file: its fixed first line, then where the file is and what the
// player can do about it. The game itself never changes or removes such a file.
std::string CannotOpenRecordMessage();
std::string DamagedRecordMessage();
std::string DamagedPlayerMessage(const std::string& name, const std::string& file);
// A save that failed: the fixed line alone, unless the player may not write the file or
// its directory; then where it is and what to do.
std::string CannotSaveMessage(const std::string& fixed, const std::string& file);
// Only the fixed line when there is no file; more when something else lies in its place.
std::string PlayerNotFoundMessage(const std::string& name, const std::string& file);
