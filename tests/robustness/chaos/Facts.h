#pragma once

#include <string>

// One line on standard output a thing the game showed or did, stamped with the machine's
// monotonic clock in nanoseconds, so that the runner can order the facts of several games.
// Written out at once: a game killed the next moment has told all it showed.
void Fact(const std::string& what);
// Text on one line: backslashes and line breaks escaped as \\ and \n.
std::string OneLine(const std::string& text);
