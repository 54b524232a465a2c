#include "game/Constants.h"
#include "game/SaveFiles.h"
#include "tests/support/PlayDir.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

using RecordLockTest = PlayDirTest;

const std::string kPetya = "Петя";
const std::string kVasya = "Вася";

// What a game that read the best result at its start holds, against what another game
// has saved since.
TEST_F(RecordLockTest, SaveNeverLowersTheBestResultOnDisk) {
    const struct {
        const char* what;
        std::string onDisk;
        std::string expectedOnDisk;
        Money expectedMoney;
        std::string expectedName;
    } cases[] = {
        {.what = "a higher result on disk stays and is taken",
         .onDisk = RecordFileBytes(500, kPetya),
         .expectedOnDisk = RecordFileBytes(500, kPetya),
         .expectedMoney = 500,
         .expectedName = kPetya},
        {.what = "an equal result on disk stays with its holder",
         .onDisk = RecordFileBytes(100, kPetya),
         .expectedOnDisk = RecordFileBytes(100, kPetya),
         .expectedMoney = 100,
         .expectedName = kPetya},
        {.what = "a lower result on disk is replaced",
         .onDisk = RecordFileBytes(99, kPetya),
         .expectedOnDisk = RecordFileBytes(100, kVasya),
         .expectedMoney = 100,
         .expectedName = kVasya},
        {.what = "a damaged file is replaced",
         .onDisk = Bytes({0, 0, 0, 0, 10, 0, 0, 0}),
         .expectedOnDisk = RecordFileBytes(100, kVasya),
         .expectedMoney = 100,
         .expectedName = kVasya},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(kRecordFile, c.onDisk);
        // Every case saves 100 for Вася.
        GameState state;
        state.recordName = kVasya;
        state.recordMoney = 100;
        ASSERT_TRUE(SaveRecord(state));
        EXPECT_EQ(ReadFile(kRecordFile), c.expectedOnDisk);
        EXPECT_EQ(state.recordMoney, c.expectedMoney);
        EXPECT_EQ(state.recordName, c.expectedName);
        EXPECT_EQ(TreeHere().size(), 1u) << "a file beside the best result was left";
    }
}

constexpr int kGames = 4;
constexpr Money kSavesPerGame = 400;

// Each game saves ever higher results, interleaved with the others': game g saves
// g, kGames + g, 2 kGames + g, ... Unlocked, one game reads a result, another replaces
// it by a higher one, and the first then writes its lower one over that.
void SaveRisingResults(int g) {
    for (Money i = 0; i < kSavesPerGame; ++i) {
        GameState state;
        state.recordName = "Игрок" + std::to_string(g);
        state.recordMoney = i * kGames + static_cast<Money>(g);
        // A game that found another saving keeps its result and saves it at its next chance.
        state.recordUnsaved = true;
        while (state.recordUnsaved)
            if (const SaveOutcome saved = SaveUnsavedRecord(state);
                !saved && saved.error != EWOULDBLOCK)
                _exit(2);
    }
    _exit(0);
}

TEST_F(RecordLockTest, GamesSavingAtOnceKeepTheHighestResult) {
    WriteFile(kRecordFile, RecordFileBytes(0, ""));
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) SaveRisingResults(g);
        games.push_back(pid);
    }
    for (const pid_t pid : games) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    const Money highest = (kSavesPerGame - 1) * kGames + (kGames - 1);
    EXPECT_EQ(ReadFile(kRecordFile),
              RecordFileBytes(highest, "Игрок" + std::to_string(kGames - 1)));
    EXPECT_EQ(TreeHere().size(), 1u) << "a temporary file was left";
}

} // namespace
