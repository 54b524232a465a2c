#include "board/Pictures.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "tests/support/Throws.h"
#include "tests/windows/Shown.h"
#include "windows/MainWindow.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

using Slots = std::vector<int>;
using Dice = std::array<int, 3>;

// "Тест" in Windows-1251, as both files store it.
const std::string kNameBytes = Bytes({0xD2, 0xE5, 0xF1, 0xF2, 0x00});

std::string Le32(std::uint32_t v) {
    return Bytes({static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                  static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)});
}

Dice DiceShown(const GameForms& forms) {
    Dice shown{};
    const std::array<TImage*, 3> dice{forms.mainWindow->firstDie, forms.mainWindow->secondDie,
                                      forms.mainWindow->thirdDie};
    for (std::size_t i = 0; i < dice.size(); ++i) {
        const Slots matches = SlotsShownAt(forms, *dice[i]);
        shown[i] = matches.size() == 1 ? matches[0] : 0;
    }
    return shown;
}

// The text a control shows stands as far from its left edge as from its right, give or take
// the pixel an odd width leaves over.
bool TextCentred(const TControl& control) {
    const QImage shown = control.Widget()->grab().toImage();
    const QRgb background = shown.pixel(0, 0);
    int left = shown.width(), right = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right >= 0 && std::abs(left - (shown.width() - 1 - right)) <= 1;
}

// A player "Тест" in a new game has staked 10 of the 20 and thrown. The generator has
// then given 24 dice at start and 4 at the new game; each roll tick takes the next three.
class ThrowTest : public GameWindowsTest {
protected:
    void Start(std::uint32_t seed) {
        CreateWindows([seed] { return seed; });
        StartPlaying(forms, "Тест");
        ASSERT_EQ(GameButtonStates(forms), kReady);
        forms.mainWindow->stakeButton->Click();
        ASSERT_EQ(GameButtonStates(forms), kStaked);
        forms.mainWindow->throwButton->Click();
        ASSERT_EQ(GameButtonStates(forms), kRolling);
    }

    void ExpectSettled(Money pocket) {
        EXPECT_FALSE(forms.mainWindow->game().rolling);
        EXPECT_EQ(forms.mainWindow->game().pocket, pocket);
        EXPECT_EQ(forms.mainWindow->game().bank, 0u);
        EXPECT_EQ(GameButtonStates(forms), kReady);
        EXPECT_EQ(forms.mainWindow->pocketLabel->Caption(),
                  "Карман:    " + std::to_string(pocket) + " $");
        EXPECT_TRUE(TextCentred(*forms.mainWindow->pocketLabel))
            << "the pocket is not shown centred";
        EXPECT_EQ(forms.mainWindow->bankPanel->Caption(), "Банк:    0 $");
    }
};

TEST_F(ThrowTest, ButtonsStayOffWhileTheDiceRollThenComeBackReady) {
    // The fifteen throws of seed 1234567, worked out apart from the game.
    constexpr std::array<Dice, kThrowTicks> kRolls{{{5, 6, 1},
                                                    {6, 4, 4},
                                                    {6, 6, 6},
                                                    {6, 6, 6},
                                                    {4, 1, 4},
                                                    {2, 2, 2},
                                                    {1, 5, 5},
                                                    {1, 1, 1},
                                                    {2, 4, 2},
                                                    {5, 1, 4},
                                                    {6, 3, 1},
                                                    {2, 1, 3},
                                                    {2, 4, 4},
                                                    {4, 4, 4},
                                                    {2, 6, 3}}};
    Start(1234567);
    EXPECT_EQ(forms.mainWindow->bankPanel->Caption(), "Банк:    10 $");
    for (int tick = 0; tick < kThrowTicks - 1; ++tick) {
        SCOPED_TRACE(tick + 1);
        TickRoll(forms, 1);
        EXPECT_EQ(DiceShown(forms), kRolls[static_cast<std::size_t>(tick)]);
        EXPECT_EQ(GameButtonStates(forms), kRolling);
        EXPECT_TRUE(forms.mainWindow->game().rolling);
        EXPECT_TRUE(forms.mainWindow->rollTimer->Enabled());
    }
    TickRoll(forms, 1);
    EXPECT_EQ(DiceShown(forms), kRolls.back());
    ExpectSettled(10);
    // The settled throw puts the roll timer back to sleep.
    EXPECT_FALSE(forms.mainWindow->rollTimer->Enabled());
    // Ticks after the settlement roll nothing.
    TickRoll(forms, 3);
    EXPECT_EQ(DiceShown(forms), kRolls.back());
    EXPECT_EQ(GameButtonStates(forms), kReady);
}

struct SettleCase {
    const char* label;
    std::uint32_t seed;
    Dice last; // the dice of the fifteenth tick
    Money pocket;
    int mushroom;
};

class SettleTest : public ThrowTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettleTest, PaysForTheLastDiceAndSavesThePlayer) {
    const SettleCase& c = GetParam();
    Start(c.seed);
    TickRoll(forms, kThrowTicks);
    EXPECT_EQ(DiceShown(forms), c.last);
    ExpectSettled(c.pocket);
    EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{c.mushroom});
    EXPECT_EQ(ReadFile("Тест.dat"), Le32(5) + kNameBytes + Le32(c.pocket));
    // Any pocket beats the empty best result.
    EXPECT_EQ(ReadFile("rekord.rek"), Le32(c.pocket) + Le32(5) + kNameBytes);
}

INSTANTIATE_TEST_SUITE_P(Throws, SettleTest,
                         ::testing::Values(SettleCase{"Lost", 1, {1, 4, 3}, 10, kGapeSlot},
                                           SettleCase{"Pair", 3, {6, 6, 5}, 30, kGrinSlot},
                                           SettleCase{"Triple", 26, {5, 5, 5}, 40, kGrinSlot}),
                         ByLabel);

TEST_F(ThrowTest, FailedSaveIsReportedAndTheGameGoesOn) {
    Start(3);
    // A directory where the player file should go cannot be replaced by a file.
    std::filesystem::create_directory("Тест.dat");
    TickRoll(forms, kThrowTicks - 1);
    const auto messages = MessagesDuring([this] { TickRoll(forms, 1); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().starts_with(
        "Файл не удается создать!\n\nФайл: " +
        (std::filesystem::current_path() / "Тест.dat").string() + "\nНа месте файла лежит папка"))
        << messages.front();
    ExpectSettled(30);
    EXPECT_TRUE(std::filesystem::is_directory("Тест.dat"));
    // The next stake works from the settled pocket.
    forms.mainWindow->stakeButton->Click();
    EXPECT_EQ(forms.mainWindow->game().pocket, 20u);
    EXPECT_EQ(forms.mainWindow->game().bank, 10u);
    EXPECT_EQ(GameButtonStates(forms), kStaked);
}

} // namespace

// The roll timer sleeps while no throw rolls, and a throw wakes it for its ticks. The window
// plays a fresh game in a play directory of its own, whatever tests ran before in the process.
class RollTimerTest : public PlayDirTest {};

TEST_F(RollTimerTest, RunsOnlyForAThrow) {
    const GameForms forms;
    TMainWindow window(forms, CalendarSeconds);
    EXPECT_TRUE(window.blinkTimer->Enabled());
    EXPECT_FALSE(window.rollTimer->Enabled());
    window.onThrow();
    EXPECT_TRUE(window.rollTimer->Enabled());
}
