#pragma once

#include "game/GameState.h"

// Money never wraps: a sum past the largest 32-bit value stops there.
Money AddMoney(Money a, Money b);
Money MultiplyMoney(Money amount, Money factor);
