#pragma once

#include <optional>
#include <string>

// Answers --help and --version on the terminal, before any window or display is needed, and
// gives the exit status; nothing for any other command line, whose options are Qt's.
std::optional<int> AnswerCommandLine(int argc, char** argv);
// The directory after --unusable-play-directory: the launcher could not make or use it, and
// the game is to tell the player why in a box, where a desktop menu shows it, and end.
std::optional<std::string> UnusablePlayDirectory(int argc, char** argv);
