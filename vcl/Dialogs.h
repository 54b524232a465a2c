#pragma once

#include <string>

// A modal message box with one OK button, titled with the application's title.
void ShowMessage(const std::string& text);
