#pragma once

#include <string>

// The title of every box, the application's.
void SetBoxTitle(const std::string& title);
// A modal message box with one OK button, titled with the application's title.
void ShowMessage(const std::string& text);
// A modal question titled the same way, with the buttons «Да» and «Нет»; true for «Да».
// Return and Escape answer «Нет», and so does the close box: a hasty key never says yes.
bool AskYesNo(const std::string& question);
