#pragma once

#include "game/GameState.h"
#include "vcl/Vcl.h"

// Who holds the best result, and how much it is.
class TFRek : public TForm {
public:
    TFRek();

    TPanel* PRek;
};

extern TFRek* FRek;

// The holder, five spaces, the amount and " $".
std::string BestResultText(const std::string& holder, Money money);
