/*
 * Checks the Russian sentences that tell the player what happened, word for word. Each test fills
 * a GameState by hand, without running the rules, and compares the sentence made from it. What the
 * state cannot tell, such as the outcome, the sum won or whether a stake was taken, is passed
 * beside it. Each sentence ends with the pocket and the bank as the state holds them.
 */
#include "game/Speech.h"
#include "tests/support/Cases.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

struct ThrowCase {
    const char* label;
    std::array<std::int32_t, 3> dice;
    Outcome outcome;
    Money won;
    Money pocket;
    const char* said;
};

class ThrowSentenceTest : public testing::TestWithParam<ThrowCase> {};

// The dice in the order they lie, the outcome, and the money as it stands after the throw.
TEST_P(ThrowSentenceTest, TellsDiceOutcomeAndMoney) {
    // The bank is not set, so its default has to be the 0 that the expected sentences end with.
    const ThrowCase& c = GetParam();
    GameState settled;
    settled.dice = c.dice;
    settled.pocket = c.pocket;
    EXPECT_EQ(ThrowSentence(settled, c.outcome, c.won), c.said);
}

// A lost throw leaves out the winnings altogether instead of naming 0. The last row would show -1
// if the sums were printed as signed 32-bit numbers.
INSTANTIATE_TEST_SUITE_P(
    Throws, ThrowSentenceTest,
    testing::Values(
        ThrowCase{"Pair",
                  {2, 2, 3},
                  Outcome::Pair,
                  20,
                  40,
                  "Выпало 2, 2, 3: пара, выигрыш 20 $. Карман 40 $, банк 0 $."},
        ThrowCase{"Lost",
                  {6, 2, 1},
                  Outcome::Lost,
                  0,
                  10,
                  "Выпало 6, 2, 1: проигрыш. Карман 10 $, банк 0 $."},
        ThrowCase{"Triple",
                  {4, 4, 4},
                  Outcome::Triple,
                  60,
                  60,
                  "Выпало 4, 4, 4: тройка, выигрыш 60 $. Карман 60 $, банк 0 $."},
        ThrowCase{"LargestSums",
                  {5, 1, 5},
                  Outcome::Pair,
                  4294967295u,
                  4294967295u,
                  "Выпало 5, 1, 5: пара, выигрыш 4294967295 $. Карман 4294967295 $, банк 0 $."}),
    ByLabel);

GameState Holding(Money pocket, Money bank, const char* player = "") {
    GameState state;
    state.pocket = pocket;
    state.bank = bank;
    state.playerName = player;
    return state;
}

// The flag alone chooses the opening words; the sums are those after the attempt, so a refused
// stake still shows its 5 in the pocket.
TEST(SpeechTest, StakeTellsWhetherItWasTakenAndTheMoney) {
    EXPECT_EQ(StakeSentence(Holding(10, 10), true), "Ставка принята. Карман 10 $, банк 10 $.");
    EXPECT_EQ(StakeSentence(Holding(5, 0), false), "Не хватает денег. Карман 5 $, банк 0 $.");
}

TEST(SpeechTest, PlayerAndNewGameTellWhoseGameAndTheMoney) {
    EXPECT_EQ(PlayerSentence(Holding(77, 0, "Петя")), "Играет Петя. Карман 77 $, банк 0 $.");
    EXPECT_EQ(NewGameSentence(Holding(20, 0)), "Новая игра. Карман 20 $, банк 0 $.");
}

} // namespace
