#pragma once

#include "game/GameState.h"
#include "vcl/Vcl.h"

// Who holds the best result, and how much it is.
class TBestResultWindow : public TForm {
public:
    TBestResultWindow();

    TPanel* resultPanel;
};

// The holder, five spaces, the amount and " $".
std::string BestResultText(const std::string& holder, Money money);
