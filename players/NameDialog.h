#pragma once

#include "vcl/Vcl.h"

// The small dialog that asks for a player's name.
class TNameDialog : public TForm {
public:
    TNameDialog();

    TPanel* framePanel;
    TPanel* promptPanel;
    TEdit* nameEdit;
    TButton* okButton;

    void onOk();
};
