#include "tests/support/State.h"

#include <gtest/gtest.h>

#include <iomanip>

void PrintTo(const GameState& state, std::ostream* out) {
    // One name a field: a field added to the state and left out here does not compile.
    const auto& [pocket, bank, dice, rolling, rollTicks, playerName, playerFile, recordName,
                 recordMoney, recordUnsaved, playerUnsaved, playerFileSeen] = state;
    // Names as they read, not as escaped bytes.
    *out << std::boolalpha << "{pocket " << pocket << ", bank " << bank << ", dice "
         << testing::PrintToString(dice) << ", rolling " << rolling << ", rollTicks " << rollTicks
         << ", playerName " << std::quoted(playerName) << ", playerFile " << std::quoted(playerFile)
         << ", recordName " << std::quoted(recordName) << ", recordMoney " << recordMoney
         << ", recordUnsaved " << recordUnsaved << ", playerUnsaved " << playerUnsaved
         << ", playerFileSeen " << testing::PrintToString(playerFileSeen) << "}";
}
