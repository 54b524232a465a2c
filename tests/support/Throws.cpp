#include "tests/support/Throws.h"

#include "windows/GameForms.h"

#include <map>
#include <set>

Money Returned(const std::array<std::int32_t, 3>& dice, Money bank) {
    // The banks a throw returns by how many different faces its dice show: one for three
    // equal dice, two for a pair, three for a lost throw.
    static const std::map<std::size_t, Money> kBanksByFaces{{1, 3}, {2, 2}, {3, 0}};
    return kBanksByFaces.at(std::set(dice.begin(), dice.end()).size()) * bank;
}

void StartPlaying(const GameForms& forms, const std::string& name) {
    forms.mainWindow->game().playerName = name;
    forms.mainWindow->game().playerFile = name + ".dat";
    forms.mainWindow->onNewGame();
}

void StakeAndThrow(const GameForms& forms, int steps) {
    for (int i = 0; i < steps; ++i)
        forms.mainWindow->stakeButton->Click();
    forms.mainWindow->throwButton->Click();
}

void TickRoll(const GameForms& forms, int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
        forms.mainWindow->onRollTick();
}
