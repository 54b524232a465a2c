#pragma once

#include <string>

// A character the name field takes: one Windows-1251 can store, and no control character.
bool IsNameChar(char32_t c);
// A name that can become a file name in the play directory and nothing else: 1 to 8
// name characters, no path separator, and not "." or "..".
bool IsSafePlayerName(const std::string& name);
std::string PlayerFileName(const std::string& name);
