#pragma once

#include <string>

// Why the launcher could not make or use the play directory at dir, and what the player can
// do about it: the fixed line, the directory's path, the reason and the remedy. It asks the
// system again itself, since a shell's failure says nothing but that it failed.
std::string UnusablePlayDirectoryMessage(const std::string& dir);
