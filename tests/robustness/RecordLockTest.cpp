#include "game/Constants.h"
#include "game/SaveFiles.h"
#include "tests/support/PlayDir.h"
#include "tests/support/RuntimeDir.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

namespace fs = std::filesystem;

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

// One round of games of the player's in one folder: its own or a shared one, with or without
// something at the name of the lock beside the best result, each game started with or without
// a private runtime folder.
struct Round {
    bool shared = false;
    bool planted = false;
    std::vector<bool> privateFolders;
    std::vector<int> pauses; // microseconds between one game's saves
};

Round RandomRound(std::mt19937& random) {
    Round round;
    round.shared = random() % 2 == 0;
    round.planted = random() % 3 == 0;
    const int games = 2 + static_cast<int>(random() % 3);
    for (int g = 0; g < games; ++g) {
        round.privateFolders.push_back(random() % 2 == 0);
        round.pauses.push_back(static_cast<int>(random() % 300));
    }
    return round;
}

constexpr Money kSavesPerRandomGame = 60;

// Game g saves ever higher results, as SaveRisingResults does, and tells the parent every
// result its save reports written (or found beaten on disk).
[[noreturn]] void PlayRandomGame(const Round& round, int g, const std::string& runtime, int told) {
    const auto game = static_cast<std::size_t>(g);
    if (round.privateFolders[game])
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    const auto games = static_cast<Money>(round.privateFolders.size());
    GameState state;
    state.recordName = "Игрок" + std::to_string(g);
    for (Money i = 0; i < kSavesPerRandomGame; ++i) {
        state.recordMoney = std::max(state.recordMoney, i * games + static_cast<Money>(g));
        state.recordUnsaved = true;
        const Money saving = state.recordMoney;
        const SaveOutcome saved = SaveUnsavedRecord(state);
        if (saved && write(told, &saving, sizeof saving) != sizeof saving) _exit(3);
        if (!saved && saved.error != EWOULDBLOCK && saved.error != kNoSaveLock) _exit(2);
        usleep(static_cast<useconds_t>(round.pauses[game]));
    }
    _exit(0);
}

Money OnDisk() {
    GameState loaded;
    return LoadRecord(loaded) == LoadResult::Ok ? loaded.recordMoney : 0;
}

// Whatever mix of games with and without a private runtime folder saves the best result, in
// whatever folder and past whatever lies at the old lock's name: the best result on disk
// never goes down, and ends at least at every result a save reported written. Rounds are
// drawn from a seed, printed; RECORD_LOCK_SEED replays one.
TEST_F(RecordLockTest, RandomGamesNeverLowerTheBestResult) {
    const char* replay = std::getenv("RECORD_LOCK_SEED");
    const unsigned seed =
        replay ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10)) : std::random_device{}();
    std::printf("seed %u\n", seed);
    SCOPED_TRACE(testing::Message()
                 << "replay: RECORD_LOCK_SEED=" << seed
                 << " robustness_record_test "
                    "--gtest_filter=RecordLockTest.RandomGamesNeverLowerTheBestResult");
    std::mt19937 random(seed);
    const RuntimeDir runtime;
    for (int r = 0; r < 24; ++r) {
        const Round round = RandomRound(random);
        SCOPED_TRACE(testing::Message() << "round " << r << (round.shared ? " shared" : " own")
                                        << (round.planted ? " planted" : ""));
        fs::create_directory("play");
        fs::current_path("play");
        fs::permissions(".", round.shared ? fs::perms::all | fs::perms::sticky_bit
                                          : fs::perms::owner_all);
        WriteFile(kRecordFile, RecordFileBytes(0, ""));
        if (round.planted) fs::create_directories(".rekord.rek.grokhty-lock/inside");
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        std::vector<pid_t> games;
        for (int g = 0; g < static_cast<int>(round.privateFolders.size()); ++g) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) PlayRandomGame(round, g, runtime.Path(), told[1]);
            games.push_back(pid);
        }
        close(told[1]);
        // The parent watches the file while they save.
        Money highest = 0, seen = 0;
        for (Money saved = 0; read(told[0], &saved, sizeof saved) == sizeof saved;) {
            highest = std::max(highest, saved);
            const Money now = OnDisk();
            EXPECT_GE(now, seen) << "the best result on disk went down";
            seen = std::max(seen, now);
        }
        close(told[0]);
        for (const pid_t pid : games) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        EXPECT_GE(OnDisk(), highest) << "a result a save reported written is gone";
        fs::current_path("..");
        fs::remove_all("play");
    }
}

} // namespace
