#include "tests/support/State.h"

#include <gtest/gtest.h>

void ExpectSameState(const GameState& actual, const GameState& expected) {
    EXPECT_EQ(actual.pocket, expected.pocket);
    EXPECT_EQ(actual.bank, expected.bank);
    EXPECT_EQ(actual.dice, expected.dice);
    EXPECT_EQ(actual.rolling, expected.rolling);
    EXPECT_EQ(actual.rollTicks, expected.rollTicks);
    EXPECT_EQ(actual.playerName, expected.playerName);
    EXPECT_EQ(actual.playerFile, expected.playerFile);
    EXPECT_EQ(actual.recordName, expected.recordName);
    EXPECT_EQ(actual.recordMoney, expected.recordMoney);
}
