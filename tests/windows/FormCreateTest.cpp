#include "board/Pictures.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "tests/windows/Shown.h"
#include "windows/MainWindow.h"

#include <QWidget>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

using Slots = std::vector<int>;

constexpr std::uint32_t kSeed = 1234567;
// The first 24 dice of that seed, worked out apart from the game: the four decorative
// dice (leftTitleDie, rightTitleDie, leftBarDie, rightBarDie), then the strip from left to right.
constexpr std::array<int, 4> kDecorDice{6, 1, 5, 6};
constexpr std::array<int, 20> kStripDice{2, 1, 4, 3, 1, 5, 4, 5, 4, 6,
                                         1, 3, 5, 2, 6, 1, 3, 4, 2, 5};

class FormCreateTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows([] { return kSeed; });
    }
};

TEST_F(FormCreateTest, DrawsTheDiceOfTheSeedInOrder) {
    const std::array<TImage*, 4> decor{forms.mainWindow->leftTitleDie,
                                       forms.mainWindow->rightTitleDie,
                                       forms.mainWindow->leftBarDie, forms.mainWindow->rightBarDie};
    for (std::size_t i = 0; i < decor.size(); ++i)
        EXPECT_EQ(SlotsShownAt(forms, *decor[i]), Slots{kDecorDice[i]}) << "decorative die " << i;
    for (std::size_t i = 0; i < kStripDice.size(); ++i)
        EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->stripImage, 20 * static_cast<int>(i), 0),
                  Slots{kStripDice[i]})
            << "strip die " << i;
}

TEST_F(FormCreateTest, ShowsTheMushroomSixesAndNoPlayer) {
    EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{kLookSlot});
    for (TImage* die :
         {forms.mainWindow->firstDie, forms.mainWindow->secondDie, forms.mainWindow->thirdDie})
        EXPECT_EQ(SlotsShownAt(forms, *die), Slots{kSixSlot});
    EXPECT_EQ(GameButtonStates(forms), kNoPlayer);
    EXPECT_TRUE(forms.mainWindow->exitButton->Enabled());
    EXPECT_EQ(forms.mainWindow->pocketLabel->Caption(), "");
    EXPECT_EQ(forms.mainWindow->bankPanel->Caption(), "");
    EXPECT_FALSE(forms.mainWindow->game().rolling);
    EXPECT_EQ(forms.mainWindow->game().rollTicks, 0);
}

TEST_F(FormCreateTest, BlinkAlternatesTheTwoLookingFaces) {
    for (int expected : {7, 8, 7, 8}) {
        // Paint another face first, so each tick has to draw its own.
        forms.mainWindow->board().pictures.Draw(*forms.mainWindow->mushroomImage, kGapeSlot);
        forms.mainWindow->onBlinkTick();
        EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{expected});
    }
}

// The files whose names start with a dot, as the game leaves them, on one line of the error
// stream.
void PrintHiddenFiles() {
    std::set<std::string> hidden;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().filename().string().starts_with('.'))
            hidden.insert(entry.path().filename().string());
    std::string line = "kept:";
    for (const std::string& name : hidden)
        line += " " + name;
    std::fprintf(stderr, "%s\n", line.c_str());
}

// A directory without a best result is no play directory: the game that refuses to start
// there leaves a player's empty lock and temporary files alone.
class NoBestResultTest : public GameWindowsTest {};

TEST_F(NoBestResultTest, RefusingToStartLeavesWhatLooksLikeTheGamesFiles) {
    std::filesystem::remove("rekord.rek");
    WriteFile(".vasya.dat.grokhty-lock", "");
    WriteFile(".vasya.dat.grokhty-tmp.AbC123", "");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AnswerNextModal(
                [](QWidget* box) {
                    PrintHiddenFiles();
                    box->close();
                },
                "the box about the missing best result");
            CreateWindows();
        },
        testing::ExitedWithCode(1),
        "kept: \\.vasya\\.dat\\.grokhty-lock \\.vasya\\.dat\\.grokhty-tmp\\.AbC123\n");
}

} // namespace
