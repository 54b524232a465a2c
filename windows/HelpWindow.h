#pragma once

#include "vcl/Vcl.h"

#include <string>
#include <vector>

// The rules of the game, in a read-only text.
class THelpWindow : public TForm {
public:
    THelpWindow();

    TMemo* rulesMemo;
};

// The help window's text, line by line: the rules, then who makes the game and where.
extern const std::vector<std::string> kHelpLines;
