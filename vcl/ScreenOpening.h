#pragma once

#include "vcl/Application.h"

#include <memory>
#include <string>

// Makes the application. Qt ends a process whose platform opens no screen (no X or Wayland
// display, or one that refuses it) with an abort and a page of hints about plugins; here that
// end is the one line withoutScreen on the standard error, and status 1. What Qt says while
// the screen opens is passed on once it has.
std::unique_ptr<TApplication> OpenApplication(int& argc, char** argv,
                                              const std::string& withoutScreen);
