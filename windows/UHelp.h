#pragma once

#include "vcl/Vcl.h"

// The rules of the game, in a read-only text.
class TFHelp : public TForm {
public:
    TFHelp();

    TMemo* Memo1;
};

extern TFHelp* FHelp;
