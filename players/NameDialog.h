#pragma once

#include "vcl/Vcl.h"

// The small dialog that asks for a player's name.
class TFNew : public TForm {
public:
    TFNew();

    TPanel* Panel1;
    TPanel* Panel2;
    TEdit* EName;
    TButton* BOk;

    void BOkClick();
};

extern TFNew* FNew;
