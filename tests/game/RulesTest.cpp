/*
 * Checks the game's money rules by running short scripts of actions on a GameState. Each row of
 * kCases gives a starting Scene, the actions with the text each must return, and the Scene
 * expected at the end; StateOf turns both scenes into states, and Perform runs one action and
 * spells its result. The actions of a row share one state, so each sees what the one before it
 * left. A separate test at the end counts the ticks of a throw.
 */
#include "game/Rules.h"
#include "tests/support/Cases.h"
#include "tests/support/State.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Do { Start, Step, All, Enter, Settle, Record, SettleThrow };

std::string OutcomeName(Outcome outcome) {
    return outcome == Outcome::Triple ? "triple" : outcome == Outcome::Pair ? "pair" : "lost";
}

// A settled throw, every field of it.
std::string Spelled(const SettledThrow& settled) {
    return std::to_string(settled.dice[0]) + "-" + std::to_string(settled.dice[1]) + "-" +
           std::to_string(settled.dice[2]) + " " + OutcomeName(settled.outcome) + " won " +
           std::to_string(settled.won) + " pocket " + std::to_string(settled.pocket) + " bank " +
           std::to_string(settled.bank) + (settled.beatRecord ? " beat" : " short");
}

// What an action returned, spelled so that one table can hold every action.
std::string Perform(Do action, GameState& state) {
    // Actions that return nothing give an empty string instead, so their rows expect "".
    const auto said = [](bool done) { return done ? "yes" : "no"; };
    switch (action) {
    case Do::Start:
        StartGame(state);
        return "";
    case Do::Step:
        return said(StakeStep(state));
    case Do::All:
        return said(StakeAll(state));
    case Do::Enter:
        ForgetStakeOnEntry(state);
        return "";
    case Do::Settle:
        return OutcomeName(Settle(state));
    case Do::Record:
        return said(TakeRecordIfBeaten(state));
    case Do::SettleThrow:
        return Spelled(SettleThrow(state));
    }
    // Reached only by a value outside the enum, since each named action returns from the switch.
    return "?";
}

// The largest value 32 unsigned bits hold. Sums that would pass it must stop here rather than wrap
// round to a small number: a bank of 2147483648 paid twice is 4294967296, which would wrap to 0.
constexpr Money kMost = 4294967295u;

// The fields the rules touch, each with a default so that a row names only what matters.
struct Scene {
    Money pocket = 0;
    Money bank = 0;
    std::array<std::int32_t, 3> dice{0, 0, 0};
    const char* playerName = "";
    const char* recordName = "";
    Money recordMoney = 0;
    bool recordUnsaved = false;
};

// Used for the start and for the expected end alike, so whatever a Scene does not name has
// GameState's own default on both sides of the comparison.
GameState StateOf(const Scene& scene) {
    GameState state;
    state.pocket = scene.pocket;
    state.bank = scene.bank;
    state.dice = scene.dice;
    state.playerName = scene.playerName;
    state.recordName = scene.recordName;
    state.recordMoney = scene.recordMoney;
    state.recordUnsaved = scene.recordUnsaved;
    return state;
}

// A field left out of end is still checked, against its default: .end = {.bank = 9} also demands
// an empty pocket and no best result.
struct Case {
    const char* label;
    Scene start;
    std::vector<std::pair<Do, std::string>> actions;
    Scene end;
};

// A step moves 10 from pocket to bank, so a pocket of 9 refuses it while StakeAll still takes the
// 9. Settling adds the bank times 3 for a triple or times 2 for a pair to the pocket, then empties
// the bank: pocket 10 and bank 10 with 2-5-2 end at 30 and 0. The pair rows put the equal dice in
// each of the three possible positions. A best result must be exceeded: 30 against 30 is refused,
// 31 is taken. In the last row the bank is 5 short of the limit, yet the whole pocket of 110 is
// still spent.
const Case kCases[] = {
    {.label = "FreshGameStartsWithTwenty",
     .start = {.pocket = 7, .bank = 5},
     .actions = {{Do::Start, ""}},
     .end = {.pocket = 20}},
    {.label = "LessThanAStepGoesOnlyAllAtOnce",
     .start = {.pocket = 9},
     .actions = {{Do::Step, "no"}, {Do::All, "yes"}, {Do::All, "no"}},
     .end = {.bank = 9}},
    {.label = "TwoStepsEmptyAPocketOfTwenty",
     .start = {.pocket = 20},
     .actions = {{Do::Step, "yes"}, {Do::Step, "yes"}, {Do::Step, "no"}},
     .end = {.bank = 20}},
    {.label = "LoginForgetsTheStake",
     .start = {.pocket = 20, .bank = 10},
     .actions = {{Do::Enter, ""}},
     .end = {.pocket = 20}},
    {.label = "TriplePaysThreeTimesTheBank",
     .start = {.bank = 20, .dice{4, 4, 4}},
     .actions = {{Do::Settle, "triple"}},
     .end = {.pocket = 60, .dice{4, 4, 4}}},
    {.label = "PairPaysTwiceTheBank",
     .start = {.pocket = 10, .bank = 10, .dice{2, 5, 2}},
     .actions = {{Do::Settle, "pair"}},
     .end = {.pocket = 30, .dice{2, 5, 2}}},
    {.label = "PairInTheLastTwoDice",
     .start = {.bank = 10, .dice{1, 3, 3}},
     .actions = {{Do::Settle, "pair"}},
     .end = {.pocket = 20, .dice{1, 3, 3}}},
    {.label = "LostThrowOnlyEmptiesTheBank",
     .start = {.pocket = 10, .bank = 10, .dice{1, 2, 3}},
     .actions = {{Do::Settle, "lost"}},
     .end = {.pocket = 10, .dice{1, 2, 3}}},
    {.label = "EquallingTheBestResultDoesNotTakeIt",
     .start = {.bank = 10,
               .dice{6, 6, 6},
               .playerName = "Вася",
               .recordName = "Петя",
               .recordMoney = 30},
     .actions = {{Do::Settle, "triple"}, {Do::Record, "no"}},
     .end = {.pocket = 30,
             .dice{6, 6, 6},
             .playerName = "Вася",
             .recordName = "Петя",
             .recordMoney = 30}},
    {.label = "BeatingTheBestResultMakesThePlayerItsHolder",
     .start = {.pocket = 31, .playerName = "Вася", .recordName = "Петя", .recordMoney = 30},
     .actions = {{Do::Record, "yes"}},
     .end = {.pocket = 31,
             .playerName = "Вася",
             .recordName = "Вася",
             .recordMoney = 31,
             .recordUnsaved = true}},
    {.label = "HolderBeatsTheirOwnResult",
     .start = {.pocket = 10,
               .bank = 10,
               .dice{6, 6, 6},
               .playerName = "Вася",
               .recordName = "Вася",
               .recordMoney = 30},
     .actions = {{Do::Settle, "triple"}, {Do::Record, "yes"}},
     .end = {.pocket = 40,
             .dice{6, 6, 6},
             .playerName = "Вася",
             .recordName = "Вася",
             .recordMoney = 40,
             .recordUnsaved = true}},
    {.label = "SettledThrowSaysWhatItPaidAndLeft",
     .start = {.pocket = 10, .bank = 10, .dice{2, 5, 2}, .recordMoney = 30},
     .actions = {{Do::SettleThrow, "2-5-2 pair won 20 pocket 30 bank 0 short"}},
     .end = {.pocket = 30, .dice{2, 5, 2}, .recordMoney = 30}},
    {.label = "SettledThrowSaysItBeatTheBestResult",
     .start = {.bank = 20, .dice{4, 4, 4}, .playerName = "Вася", .recordMoney = 59},
     .actions = {{Do::SettleThrow, "4-4-4 triple won 60 pocket 60 bank 0 beat"}},
     .end = {.pocket = 60,
             .dice{4, 4, 4},
             .playerName = "Вася",
             .recordName = "Вася",
             .recordMoney = 60,
             .recordUnsaved = true}},
    {.label = "LostSettledThrowWinsNothing",
     .start = {.pocket = 5, .bank = 10, .dice{1, 2, 3}, .recordMoney = 30},
     .actions = {{Do::SettleThrow, "1-2-3 lost won 0 pocket 5 bank 0 short"}},
     .end = {.pocket = 5, .dice{1, 2, 3}, .recordMoney = 30}},
    {.label = "PocketStopsAtTheLargestSum",
     .start = {.pocket = kMost - 5, .bank = 10, .dice{3, 3, 3}},
     .actions = {{Do::Settle, "triple"}},
     .end = {.pocket = kMost, .dice{3, 3, 3}}},
    {.label = "PayoutTooLargeFor32BitsStopsThere",
     .start = {.bank = 2147483648u, .dice{1, 1, 2}},
     .actions = {{Do::Settle, "pair"}},
     .end = {.pocket = kMost, .dice{1, 1, 2}}},
    {.label = "BankStopsAtTheLargestSum",
     .start = {.pocket = 110, .bank = kMost - 5},
     .actions = {{Do::Step, "yes"}, {Do::All, "yes"}},
     .end = {.bank = kMost}},
};

class RulesTest : public testing::TestWithParam<Case> {};

// Each action returns what the row says, and the state ends as the row says.
TEST_P(RulesTest, StakesPayoutsAndTheBestResult) {
    const Case& c = GetParam();
    GameState state = StateOf(c.start);
    // The order matters: in the row where the holder beats their own result, Settle first lifts
    // the pocket from 10 to 40, and only then does 40 beat the 30 on record.
    for (const auto& [action, result] : c.actions)
        EXPECT_EQ(Perform(action, state), result);
    EXPECT_EQ(state, StateOf(c.end));
}

// ByLabel supplies the test names, and googletest requires these to be unique within the suite and
// free of spaces and punctuation, so a new row needs a label of that form.
INSTANTIATE_TEST_SUITE_P(Rows, RulesTest, testing::ValuesIn(kCases), ByLabel);

TEST(Rules, ThrowEndsAtItsFifteenthTick) {
    GameState state;
    // A count left over from an earlier throw. StartThrow has to clear it: counting on from 9, the
    // throw would reach fifteen at the sixth tick.
    state.rollTicks = 9;
    StartThrow(state);
    // Ticks 1 to 14 must leave the throw running; the call after the loop is the fifteenth. The
    // assertions stop the test at the first wrong tick, and the message tells which it was.
    for (int tick = 1; tick < 15; ++tick) {
        ASSERT_FALSE(CountRollTick(state)) << tick;
        ASSERT_TRUE(state.rolling) << tick;
    }
    EXPECT_TRUE(CountRollTick(state));
    EXPECT_FALSE(state.rolling);
}

} // namespace
