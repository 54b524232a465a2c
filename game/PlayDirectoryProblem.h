#pragma once

#include <string>

// Why the launcher could not make, use or seed the play directory at dir, and what the player
// can do about it: the fixed line, the directory's path, the reason and the remedy. It asks
// the system again itself, since a shell's failure says nothing but that it failed: a link or
// another user's directory in its place, one that others may write in, a directory that
// cannot be made, or a best result that could not be put in (from the shipped one that
// GROKHTY_SEED names). An empty or relative dir is a launcher that found no home directory.
std::string UnusablePlayDirectoryMessage(const std::string& dir);
