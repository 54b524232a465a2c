#include "board/Pictures.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "tests/support/GameWindows.h"
#include "tests/windows/Shown.h"
#include "windows/UGrokhty.h"

#include <array>

namespace {

using Slots = std::vector<int>;

constexpr std::uint32_t kSeed = 1234567;
// The first 24 dice of that seed, worked out apart from the game: the four decorative
// dice (ImL, ImR, ImL2, ImR2), then the strip from left to right.
constexpr std::array<int, 4> kDecorDice{6, 1, 5, 6};
constexpr std::array<int, 20> kStripDice{2, 1, 4, 3, 1, 5, 4, 5, 4, 6,
                                         1, 3, 5, 2, 6, 1, 3, 4, 2, 5};

class FormCreateTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        SetSeedClock([] { return kSeed; });
        CreateWindows();
    }
};

TEST_F(FormCreateTest, DrawsTheDiceOfTheSeedInOrder) {
    const std::array<TImage*, 4> decor{Tkubik->ImL, Tkubik->ImR, Tkubik->ImL2, Tkubik->ImR2};
    for (std::size_t i = 0; i < decor.size(); ++i)
        EXPECT_EQ(SlotsShownAt(*decor[i]), Slots{kDecorDice[i]}) << "decorative die " << i;
    for (std::size_t i = 0; i < kStripDice.size(); ++i)
        EXPECT_EQ(SlotsShownAt(*Tkubik->Im, 20 * static_cast<int>(i), 0), Slots{kStripDice[i]})
            << "strip die " << i;
}

TEST_F(FormCreateTest, ShowsTheMushroomSixesAndNoPlayer) {
    EXPECT_EQ(SlotsShownAt(*Tkubik->Igrib), Slots{kLookSlot});
    for (TImage* die : {Tkubik->k1, Tkubik->k2, Tkubik->k3})
        EXPECT_EQ(SlotsShownAt(*die), Slots{kSixSlot});
    EXPECT_EQ(GameButtonStates(), kNoPlayer);
    EXPECT_TRUE(Tkubik->Exit->Enabled());
    EXPECT_EQ(Tkubik->Karman->Caption(), "");
    EXPECT_EQ(Tkubik->Bank->Caption(), "");
    EXPECT_FALSE(game.rolling);
    EXPECT_EQ(game.rollTicks, 0);
}

TEST_F(FormCreateTest, BlinkAlternatesTheTwoLookingFaces) {
    for (int expected : {7, 8, 7, 8}) {
        // Paint another face first, so each tick has to draw its own.
        DrawSlot(*Tkubik->Igrib, kGapeSlot);
        Tkubik->Timer1Timer();
        EXPECT_EQ(SlotsShownAt(*Tkubik->Igrib), Slots{expected});
    }
}

} // namespace
