#include "game/Random.h"
#include "game/SaveFiles.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <cstdio>
#include <random>

namespace {

// A hundred thousand throws in all, in four runs that ctest can give to different cores,
// each with dice and stakes of its own.
constexpr int kRuns = 4;
constexpr int kThrowsPerRun = 25000;

class SoakTest : public GameWindowsTest, public testing::WithParamInterface<int> {
protected:
    // Stakes as a player might: one to three steps, or everything; a broke player
    // starts a new game first.
    void Stake() {
        if (mainWindow->game().pocket == 0) {
            mainWindow->onNewGame();
            ASSERT_EQ(mainWindow->game().pocket, 20u);
            ASSERT_EQ(mainWindow->game().bank, 0u);
        }
        if (choice_(player_) == 0) return mainWindow->onAllIn();
        const int steps = 1 + choice_(player_) % 3;
        for (int i = 0; i < steps; ++i)
            mainWindow->onStake();
    }

    // Loading the files back must give exactly what the game holds.
    static void ExpectFilesHoldTheGame() {
        GameState loaded;
        ASSERT_EQ(LoadPlayer(loaded, std::fopen(mainWindow->game().playerFile.c_str(), "rb")),
                  LoadResult::Ok);
        ASSERT_EQ(LoadRecord(loaded), LoadResult::Ok);
        ASSERT_EQ(loaded.playerName, mainWindow->game().playerName);
        ASSERT_EQ(loaded.pocket, mainWindow->game().pocket);
        ASSERT_EQ(loaded.recordName, mainWindow->game().recordName);
        ASSERT_EQ(loaded.recordMoney, mainWindow->game().recordMoney);
    }

    std::mt19937 player_{20240601u + static_cast<unsigned>(GetParam())};
    std::uniform_int_distribution<int> choice_{0, 3};
};

TEST_P(SoakTest, EveryThrowPaysByItsDiceAndIsSaved) {
    SetSeedClock([seed = 1766059200u + static_cast<unsigned>(GetParam())] { return seed; });
    CreateWindows();
    StartPlaying("Вася");
    int triples = 0, pairs = 0, lost = 0;
    const auto soak = [&] {
        for (int i = 0; i < kThrowsPerRun; ++i) {
            ASSERT_NO_FATAL_FAILURE(Stake());
            const Money pocket = mainWindow->game().pocket, bank = mainWindow->game().bank,
                        record = mainWindow->game().recordMoney;
            ASSERT_GT(bank, 0u);
            mainWindow->throwButton->Click();
            TickRoll(kThrowTicks);
            ASSERT_FALSE(mainWindow->game().rolling);
            const Money returned = Returned(mainWindow->game().dice, bank);
            ASSERT_EQ(mainWindow->game().pocket, pocket + returned) << "throw " << i;
            ASSERT_EQ(mainWindow->game().bank, 0u);
            ASSERT_EQ(mainWindow->game().recordMoney, std::max(record, mainWindow->game().pocket));
            if (mainWindow->game().recordMoney > record) {
                ASSERT_EQ(mainWindow->game().recordName, "Вася");
            }
            ASSERT_NO_FATAL_FAILURE(ExpectFilesHoldTheGame()) << "throw " << i;
            if (returned == 0)
                ++lost;
            else
                ++(returned == 3 * bank ? triples : pairs);
        }
    };
    EXPECT_EQ(MessagesDuring(soak), std::vector<std::string>{});
    // Every way a throw can end was met many times over.
    EXPECT_GT(triples, 100);
    EXPECT_GT(pairs, 100);
    EXPECT_GT(lost, 100);
    std::printf("%d throws soaked: %d triples, %d pairs, %d lost; best result %u\n",
                triples + pairs + lost, triples, pairs, lost, mainWindow->game().recordMoney);
}

INSTANTIATE_TEST_SUITE_P(Runs, SoakTest, testing::Range(0, kRuns));

} // namespace
