/*
 * Plays long runs of stakes and throws through the real windows and checks the money and the saved
 * files after each throw. The run number seeds both the dice and the simulated player, so the runs
 * differ from each other. A round stakes, notes the amounts, ticks the roll to its end, compares
 * pocket, bank and record with what the dice should return, then loads the files into a fresh
 * state.
 */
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
        if (forms.mainWindow->game().pocket == 0) {
            forms.mainWindow->onNewGame();
            ASSERT_EQ(forms.mainWindow->game().pocket, 20u);
            ASSERT_EQ(forms.mainWindow->game().bank, 0u);
        }
        // One draw in four stakes everything. The other draws 1, 2 and 3 give 2, 3 and 1 steps, so
        // each step count is equally likely.
        if (choice_(player_) == 0) return forms.mainWindow->onAllIn();
        const int steps = 1 + choice_(player_) % 3;
        for (int i = 0; i < steps; ++i)
            forms.mainWindow->onStake();
    }

    // Loading the files back must give exactly what the game holds.
    void ExpectFilesHoldTheGame() {
        // Starts from an empty state rather than a copy of the game's, so that a match can only
        // come from the files.
        GameState loaded;
        ASSERT_EQ(LoadPlayer(loaded, std::fopen(forms.mainWindow->game().playerFile.c_str(), "rb")),
                  LoadResult::Ok);
        ASSERT_EQ(LoadRecord(loaded), LoadResult::Ok);
        ASSERT_EQ(loaded.playerName, forms.mainWindow->game().playerName);
        ASSERT_EQ(loaded.pocket, forms.mainWindow->game().pocket);
        ASSERT_EQ(loaded.recordName, forms.mainWindow->game().recordName);
        ASSERT_EQ(loaded.recordMoney, forms.mainWindow->game().recordMoney);
    }

    std::mt19937 player_{20240601u + static_cast<unsigned>(GetParam())};
    std::uniform_int_distribution<int> choice_{0, 3};
};

TEST_P(SoakTest, EveryThrowPaysByItsDiceAndIsSaved) {
    CreateWindows([seed = 1766059200u + static_cast<unsigned>(GetParam())] { return seed; });
    StartPlaying(forms, "Вася");
    int triples = 0, pairs = 0, lost = 0;
    const auto soak = [&] {
        for (int i = 0; i < kThrowsPerRun; ++i) {
            ASSERT_NO_FATAL_FAILURE(Stake());
            // Taken after the stake and before the throw, so the pocket no longer holds the staked
            // money. With 15 in the pocket and 5 in the bank, a triple returns 15 and must leave
            // 30.
            const Money pocket = forms.mainWindow->game().pocket,
                        bank = forms.mainWindow->game().bank,
                        record = forms.mainWindow->game().recordMoney;
            ASSERT_GT(bank, 0u);
            forms.mainWindow->throwButton->Click();
            TickRoll(forms, kThrowTicks);
            ASSERT_FALSE(forms.mainWindow->game().rolling);
            const Money returned = Returned(forms.mainWindow->game().dice, bank);
            ASSERT_EQ(forms.mainWindow->game().pocket, pocket + returned) << "throw " << i;
            ASSERT_EQ(forms.mainWindow->game().bank, 0u);
            ASSERT_EQ(forms.mainWindow->game().recordMoney,
                      std::max(record, forms.mainWindow->game().pocket));
            if (forms.mainWindow->game().recordMoney > record) {
                ASSERT_EQ(forms.mainWindow->game().recordName, "Вася");
            }
            ASSERT_NO_FATAL_FAILURE(ExpectFilesHoldTheGame()) << "throw " << i;
            // The bank was asserted to be above zero, so a return of zero can only be a loss and
            // is never mistaken for three times the bank.
            if (returned == 0)
                ++lost;
            else
                ++(returned == 3 * bank ? triples : pairs);
        }
    };
    // A fatal assertion leaves only the lambda, so the checks below still run after a failed
    // throw, on the counts reached by then.
    EXPECT_EQ(MessagesDuring(soak), std::vector<std::string>{});
    // Every way a throw can end was met many times over.
    EXPECT_GT(triples, 100);
    EXPECT_GT(pairs, 100);
    EXPECT_GT(lost, 100);
    std::printf("%d throws soaked: %d triples, %d pairs, %d lost; best result %u\n",
                triples + pairs + lost, triples, pairs, lost, forms.mainWindow->game().recordMoney);
}

INSTANTIATE_TEST_SUITE_P(Runs, SoakTest, testing::Range(0, kRuns));

} // namespace
