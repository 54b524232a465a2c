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
        Money saved;
        std::string expectedOnDisk;
        Money expectedMoney;
        std::string expectedName;
    } cases[] = {
        {"a higher result on disk stays and is taken", RecordFileBytes(500, kPetya), 100,
         RecordFileBytes(500, kPetya), 500, kPetya},
        {"an equal result on disk stays with its holder", RecordFileBytes(100, kPetya), 100,
         RecordFileBytes(100, kPetya), 100, kPetya},
        {"a lower result on disk is replaced", RecordFileBytes(99, kPetya), 100,
         RecordFileBytes(100, kVasya), 100, kVasya},
        {"a damaged file is replaced", Bytes({0, 0, 0, 0, 10, 0, 0, 0}), 100,
         RecordFileBytes(100, kVasya), 100, kVasya},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(kRecordFile, c.onDisk);
        game.recordMoney = c.saved;
        game.recordName = kVasya;
        ASSERT_TRUE(SaveRecord(game));
        EXPECT_EQ(ReadFile(kRecordFile), c.expectedOnDisk);
        EXPECT_EQ(game.recordMoney, c.expectedMoney);
        EXPECT_EQ(game.recordName, c.expectedName);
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
        game.recordMoney = i * kGames + static_cast<Money>(g);
        game.recordName = "Игрок" + std::to_string(g);
        // A game that found another saving keeps its result and saves it at its next chance.
        game.recordUnsaved = true;
        while (game.recordUnsaved)
            if (const SaveOutcome saved = SaveUnsavedRecord(game);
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
