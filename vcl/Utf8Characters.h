#pragma once

// Takes the locale from the environment and, where its characters are not UTF-8 (no locale
// set, "C", "POSIX"), switches the character type alone to C.UTF-8. Qt writes every text as
// UTF-8 whatever the locale, while Xlib reads a window's title by the locale's characters as
// it sets the title that older window managers and xdotool read. Returns whether the
// characters are UTF-8 now.
bool UseUtf8Characters();
