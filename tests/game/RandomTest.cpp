/*
 * Pins the generator to known sequences, then ties the dice to it. After Seed, Next has to give
 * the five values listed for that seed, and a Dice seeded from its clock has to turn the same
 * values into faces by value % 6 + 1. The last two tests check that separate Dice share no state
 * and that faces run from 1 to 6.
 */
#include "game/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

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

TEST(DiceGenerator, GameDiceFollowTheSequenceOfTheirClock) {
    for (const auto& [seed, values] : kVectors) {
        SCOPED_TRACE(seed);
        Dice dice([seed = seed] { return seed; });
        // With seed 0 the first value is 346; 346 % 6 is 4, so the first face is 5.
        for (const std::uint32_t value : values)
            EXPECT_EQ(dice.Roll(), static_cast<int>(value % 6) + 1);
    }
}

// Each game's dice are its own: rolling one pair does not move another's sequence.
TEST(DiceGenerator, TwoDiceOfOneClockRollAlike) {
    const SeedClock clock = [] { return 1766059200u; };
    Dice first(clock), second(clock);
    std::vector<int> firstFaces, secondFaces;
    for (int i = 0; i < 20; ++i)
        firstFaces.push_back(first.Roll());
    // The first pair is done rolling by now, so state shared by both would make these rolls go on
    // from the 21st value.
    for (int i = 0; i < 20; ++i)
        secondFaces.push_back(second.Roll());
    EXPECT_EQ(firstFaces, secondFaces);
}

TEST(DiceGenerator, DiceShowEveryFaceAndNothingElse) {
    Dice dice([] { return 1766059200u; });
    std::set<int> faces;
    for (int i = 0; i < 6000; ++i)
        faces.insert(dice.Roll());
    EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

} // namespace
