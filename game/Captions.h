#pragma once

#include <string>

// The texts that carry the game's version.
// The main window's caption, naming the player once one plays.
std::string MainCaption(const std::string& player = "");
// What the status bar says of the game.
std::string StatusText();
// The help text's line with the version.
std::string VersionLine();
