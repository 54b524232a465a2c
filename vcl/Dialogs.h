#pragma once

#include <string>

// A modal message box with one OK button, titled with the application's title.
void ShowMessage(const std::string& text);
// A modal question titled the same way, with the buttons «Да» and «Нет»; true for «Да».
// Return and Escape answer «Нет», and so does the close box: a hasty key never says yes.
bool AskYesNo(const std::string& question);
