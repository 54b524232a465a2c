#pragma once

#include "vcl/Vcl.h"

#include <string>
#include <vector>

// The rules of the game, in a read-only text.
class TFHelp : public TForm {
public:
    TFHelp();

    TMemo* Memo1;
};

extern TFHelp* FHelp;

// The help window's text, line by line: the rules, then who makes the game and where.
extern const std::vector<std::string> kHelpLines;
