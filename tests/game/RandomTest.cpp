/*
 * Checks the dice generator against known sequences for three seeds, first directly and then
 * through the game's own dice. The game's dice take their seed from a replaceable clock, so the
 * tests that roll set the clock, then call SeedDice, and only then RandomDie.
 */
#include "game/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

namespace {

struct SeedVector {
    std::uint32_t seed;
    std::array<std::uint32_t, 5> values;
};

// Computed independently of this code.
constexpr SeedVector kVectors[] = {
    {0, {346, 13854878, 1621890440, 816282396, 1778554774}},
    {1, {1410184549, 672584604, 1915668986, 576821944, 167078712}},
    {1766059200, {558249913, 96754035, 1291246012, 943731211, 956537119}},
};

TEST(DiceGenerator, SeedFixesTheSequenceWhateverCameBefore) {
    DiceGenerator generator;
    for (const auto& [seed, values] : kVectors) {
        SCOPED_TRACE(seed);
        // The draws before show that seeding replaces the whole state, upper half too.
        for (int i = 0; i < 3; ++i)
            generator.Next();
        generator.Seed(seed);
        for (const std::uint32_t value : values)
            EXPECT_EQ(generator.Next(), value);
    }
}

TEST(DiceGenerator, GameDiceFollowTheSeededSequence) {
    for (const auto& [seed, values] : kVectors) {
        SCOPED_TRACE(seed);
        SetSeedClock([seed = seed] { return seed; });
        SeedDice();
        // A face is the draw's remainder by 6, plus 1: seed 0 first draws 346, and 346 % 6 is 4,
        // so the die shows 5.
        for (const std::uint32_t value : values)
            EXPECT_EQ(RandomDie(), static_cast<int>(value % 6) + 1);
    }
}

TEST(DiceGenerator, DiceShowEveryFaceAndNothingElse) {
    SetSeedClock([] { return 1766059200u; });
    SeedDice();
    std::set<int> faces;
    // The seed is fixed, so a missing face would be missing on every run and not just now and
    // then.
    for (int i = 0; i < 6000; ++i)
        faces.insert(RandomDie());
    EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

} // namespace
