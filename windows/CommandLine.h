#pragma once

#include <optional>
#include <string>

// Answers -h/--help and -v/--version on the terminal, before any window or display is needed,
// and a word that is neither the game's nor Qt's with the usage on the standard error; gives
// the exit status, 0, or 2 for a misuse. Nothing for a command line the game plays with.
std::optional<int> AnswerCommandLine(int argc, char** argv);
// The directory after --unusable-play-directory: the launcher could not make or use it, and
// the game is to tell the player why in a box, where a desktop menu shows it, and end.
std::optional<std::string> UnusablePlayDirectory(int argc, char** argv);
