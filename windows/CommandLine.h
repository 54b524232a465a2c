#pragma once

#include <optional>

// Answers --help and --version on the terminal, before any window or display is needed, and
// gives the exit status; nothing for any other command line, whose options are Qt's.
std::optional<int> AnswerCommandLine(int argc, char** argv);
