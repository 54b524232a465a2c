#pragma once

#include <cstdio>
#include <string>

// Opens a save file for reading in byte mode, or gives nullptr. Only a regular file is
// opened, and the open itself never waits: a named pipe, a device or a directory put where
// a save should be is refused at once, as a missing file is.
std::FILE* OpenRegularFile(const std::string& path);
