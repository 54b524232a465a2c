#include "game/Rules.h"
#include "tests/support/State.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Do { Start, Step, All, Enter, Settle, Record };

// What an action returned, spelled so that one table can hold every action.
std::string Perform(Do action, GameState& state) {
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
    case Do::Settle: {
        const Outcome outcome = Settle(state);
        return outcome == Outcome::Triple ? "triple" : outcome == Outcome::Pair ? "pair" : "lost";
    }
    case Do::Record:
        return said(TakeRecordIfBeaten(state));
    }
    return "?";
}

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

struct Case {
    const char* what;
    Scene start;
    std::vector<std::pair<Do, std::string>> actions;
    Scene end;
};

const Case kCases[] = {
    {"a fresh game", {.pocket = 7, .bank = 5}, {{Do::Start, ""}}, {.pocket = 20}},
    {"less than a step stays in the pocket, all of it can go",
     {.pocket = 9},
     {{Do::Step, "no"}, {Do::All, "yes"}, {Do::All, "no"}},
     {.bank = 9}},
    {"two steps empty a pocket of 20",
     {.pocket = 20},
     {{Do::Step, "yes"}, {Do::Step, "yes"}, {Do::Step, "no"}},
     {.bank = 20}},
    {"a login forgets the stake that the reloaded pocket holds",
     {.pocket = 20, .bank = 10},
     {{Do::Enter, ""}},
     {.pocket = 20}},
    {"a triple pays three times the bank",
     {.bank = 20, .dice{4, 4, 4}},
     {{Do::Settle, "triple"}},
     {.pocket = 60, .dice{4, 4, 4}}},
    {"a pair pays twice the bank",
     {.pocket = 10, .bank = 10, .dice{2, 5, 2}},
     {{Do::Settle, "pair"}},
     {.pocket = 30, .dice{2, 5, 2}}},
    {"a pair in the last two dice",
     {.bank = 10, .dice{1, 3, 3}},
     {{Do::Settle, "pair"}},
     {.pocket = 20, .dice{1, 3, 3}}},
    {"a lost throw only empties the bank",
     {.pocket = 10, .bank = 10, .dice{1, 2, 3}},
     {{Do::Settle, "lost"}},
     {.pocket = 10, .dice{1, 2, 3}}},
    {"equalling the best result does not take it",
     {.bank = 10, .dice{6, 6, 6}, .playerName = "Вася", .recordName = "Петя", .recordMoney = 30},
     {{Do::Settle, "triple"}, {Do::Record, "no"}},
     {.pocket = 30, .dice{6, 6, 6}, .playerName = "Вася", .recordName = "Петя", .recordMoney = 30}},
    {"beating it makes the player its holder",
     {.pocket = 31, .playerName = "Вася", .recordName = "Петя", .recordMoney = 30},
     {{Do::Record, "yes"}},
     {.pocket = 31,
      .playerName = "Вася",
      .recordName = "Вася",
      .recordMoney = 31,
      .recordUnsaved = true}},
    {"the holder can beat their own result",
     {.pocket = 10,
      .bank = 10,
      .dice{6, 6, 6},
      .playerName = "Вася",
      .recordName = "Вася",
      .recordMoney = 30},
     {{Do::Settle, "triple"}, {Do::Record, "yes"}},
     {.pocket = 40,
      .dice{6, 6, 6},
      .playerName = "Вася",
      .recordName = "Вася",
      .recordMoney = 40,
      .recordUnsaved = true}},
    {"a pocket stops at the largest sum",
     {.pocket = kMost - 5, .bank = 10, .dice{3, 3, 3}},
     {{Do::Settle, "triple"}},
     {.pocket = kMost, .dice{3, 3, 3}}},
    {"a payout too large for 32 bits stops there",
     {.bank = 2147483648u, .dice{1, 1, 2}},
     {{Do::Settle, "pair"}},
     {.pocket = kMost, .dice{1, 1, 2}}},
    {"a bank stops at the largest sum",
     {.pocket = 110, .bank = kMost - 5},
     {{Do::Step, "yes"}, {Do::All, "yes"}},
     {.bank = kMost}},
};

TEST(Rules, StakesPayoutsAndTheBestResult) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        GameState state = StateOf(c.start);
        for (const auto& [action, result] : c.actions)
            EXPECT_EQ(Perform(action, state), result);
        EXPECT_EQ(state, StateOf(c.end));
    }
}

TEST(Rules, ThrowEndsAtItsFifteenthTick) {
    GameState state;
    state.rollTicks = 9;
    StartThrow(state);
    for (int tick = 1; tick < 15; ++tick) {
        ASSERT_FALSE(CountRollTick(state)) << tick;
        ASSERT_TRUE(state.rolling) << tick;
    }
    EXPECT_TRUE(CountRollTick(state));
    EXPECT_FALSE(state.rolling);
}

} // namespace
