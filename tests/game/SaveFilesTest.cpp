/*
 * Checks how the player's file and the best result's file are written, read back and protected.
 * SaveKind hides the differences between the two, so the same tables of bytes run through both:
 * put fills a state, save and load call the real functions, and layout builds the bytes of a file
 * by hand. The first tests cover exact bytes, tolerated extras and damaged input, and the later
 * ones cover when a save must refuse to write. The tests use relative file names, so they depend
 * on the current folder being the test's own.
 */
#include "game/SaveFiles.h"
#include "game/Constants.h"
#include "tests/support/FreeFd.h"
#include "tests/support/PlayDir.h"
#include "tests/support/RuntimeDir.h"
#include "tests/support/Sentinels.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the tests need to know of a save file to treat both kinds alike.
struct SaveKind {
    const char* file;
    void (*put)(GameState& state, const std::string& name, Money money);
    SaveOutcome (*save)(GameState& state);
    LoadResult (*load)(GameState& state);
    // Puts the money where this layout keeps it around the L field and the name.
    std::string (*layout)(const std::string& lengthAndName, const std::string& money);
};

// The player's layout is length, name, money. SavePlayer takes its file name from the state, so
// put sets playerFile too. LoadPlayer is handed an open stream and is expected to have closed it
// by the time it returns.
const SaveKind kPlayer{
    "p.dat",
    [](GameState& state, const std::string& name, Money money) {
        state.playerName = name;
        state.pocket = money;
        state.playerFile = "p.dat";
    },
    [](GameState& state) { return SavePlayer(state); },
    [](GameState& state) { return LoadPlayer(state, std::fopen("p.dat", "rb")); },
    [](const std::string& lengthAndName, const std::string& money) {
        return lengthAndName + money;
    },
};

// The best result has the same fields in another order: money first, then length and name.
const SaveKind kRecord{
    kRecordFile,
    [](GameState& state, const std::string& name, Money money) {
        state.recordName = name;
        state.recordMoney = money;
    },
    [](GameState& state) { return SaveRecord(state); },
    [](GameState& state) { return LoadRecord(state); },
    [](const std::string& lengthAndName, const std::string& money) {
        return money + lengthAndName;
    },
};

// Every field a loader may write.
using Loaded = std::tuple<std::string, Money, std::string, Money>;
Loaded LoadedOf(const GameState& state) {
    return {state.playerName, state.pocket, state.recordName, state.recordMoney};
}
// What a kind's put gives on a fresh state.
Loaded Put(const SaveKind& kind, const std::string& name, Money money) {
    // Starting from a fresh state means that the fields of the other kind stay at their defaults,
    // so a loader that writes into them fails the comparison.
    GameState state;
    kind.put(state, name, money);
    return LoadedOf(state);
}

// Names are stored with one byte a letter and a closing zero, and the length counts that zero:
// four letters give a length of 5, eight give 9.
const std::string kVasya = Bytes({0xC2, 0xE0, 0xF1, 0xFF, 0});
const std::string kAnastasi = Bytes({0xC0, 0xED, 0xE0, 0xF1, 0xF2, 0xE0, 0xF1, 0xE8, 0});
// Numbers are stored as four bytes, lowest first, so 0x01020304 appears in the tables as 4, 3, 2,
// 1.
const std::string k42 = Bytes({42, 0, 0, 0});

using SaveFilesTest = PlayDirTest;

TEST_F(SaveFilesTest, SavesReplaceTheFileByteForByteAndLoadBack) {
    const struct {
        const SaveKind& kind;
        std::string name;
        Money money;
        std::string bytes;
        std::string loaded;
    } cases[] = {
        {kPlayer, "ABCDEFGH", 42, Bytes({9, 0, 0, 0}) + "ABCDEFGH" + Bytes({0}) + k42, "ABCDEFGH"},
        {kPlayer, "Z", 4294967295u, Bytes({2, 0, 0, 0, 'Z', 0, 0xFF, 0xFF, 0xFF, 0xFF}), "Z"},
        {kPlayer, "Вася", 0x01020304, Bytes({5, 0, 0, 0}) + kVasya + Bytes({4, 3, 2, 1}), "Вася"},
        {kPlayer, "Анастаси", 42, Bytes({9, 0, 0, 0}) + kAnastasi + k42, "Анастаси"},
        // Names the field would refuse: clipped to 8 characters, '?' for the rest.
        {kPlayer, "Анастасия", 42, Bytes({9, 0, 0, 0}) + kAnastasi + k42, "Анастаси"},
        {kPlayer, "漢a", 42, Bytes({3, 0, 0, 0, '?', 'a', 0}) + k42, "?a"},
        {kRecord, "", 100, Bytes({100, 0, 0, 0, 1, 0, 0, 0, 0}), ""},
        {kRecord, "Вася", 0x01020304, Bytes({4, 3, 2, 1, 5, 0, 0, 0}) + kVasya, "Вася"},
        {kRecord, "Анастаси", 42, k42 + Bytes({9, 0, 0, 0}) + kAnastasi, "Анастаси"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.file + (" " + c.name));
        // An old file longer than any save must not leave its tail behind.
        WriteFile(c.kind.file, std::string(40, 'x'));
        GameState saved;
        c.kind.put(saved, c.name, c.money);
        ASSERT_TRUE(c.kind.save(saved));
        EXPECT_EQ(ReadFile(c.kind.file), c.bytes);
        GameState loaded;
        ASSERT_EQ(c.kind.load(loaded), LoadResult::Ok);
        // Compared with c.loaded rather than c.name, because a clipped or replaced name comes back
        // as it was written: the nine letters of "Анастасия" return as eight.
        EXPECT_EQ(LoadedOf(loaded), Put(c.kind, c.loaded, c.money));
    }
}

TEST_F(SaveFilesTest, LoadersReadUpToTheFirstZeroAndIgnoreWhatFollows) {
    // The length still decides where the money is, even when the name ends early. In the second
    // row the name is "ab", but all five bytes are passed over before the 42 is read.
    const struct {
        const SaveKind& kind;
        std::string lengthAndName;
        std::string after;
        std::string name;
    } cases[] = {
        {kPlayer, Bytes({1, 0, 0, 0, 0}), "", ""},
        {kPlayer, Bytes({5, 0, 0, 0, 'a', 'b', 0, 'c', 0}), "", "ab"},
        {kRecord, Bytes({5, 0, 0, 0}) + kVasya, "more", "Вася"},
        {kRecord, Bytes({9, 0, 0, 0}) + kAnastasi, Bytes({0}), "Анастаси"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.file + (" " + c.name));
        WriteFile(c.kind.file, c.kind.layout(c.lengthAndName, k42) + c.after);
        // A new descriptor takes the lowest free number, so if the loader left its file open, the
        // number found after the load would differ from this one.
        const int freeFd = LowestFreeFd();
        GameState loaded;
        ASSERT_EQ(c.kind.load(loaded), LoadResult::Ok);
        EXPECT_EQ(LowestFreeFd(), freeFd) << "the file was left open";
        EXPECT_EQ(LoadedOf(loaded), Put(c.kind, c.name, 42));
    }
}

TEST_F(SaveFilesTest, DamagedFilesAreRefusedAndChangeNothing) {
    // In order: a length of 0, with no room even for the closing zero; 10, one more than the
    // longest name allows; two lengths with the top bit set, which are negative when read as
    // signed; and a length of 5 whose fifth byte is not zero, the zero coming just after.
    const std::string lengthsAndNames[] = {
        Bytes({0, 0, 0, 0}) + k42,
        Bytes({10, 0, 0, 0}) + "ABCDEFGHI" + Bytes({0}),
        Bytes({0xFF, 0xFF, 0xFF, 0xFF}) + kVasya,
        Bytes({0, 0, 0, 0x80}) + kVasya,
        Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 'A'}) + Bytes({0}),
    };
    for (const SaveKind* kind : {&kPlayer, &kRecord}) {
        std::vector<std::string> damaged;
        const std::string whole = kind->layout(Bytes({5, 0, 0, 0}) + kVasya, k42);
        // Each way of cutting the file short, from empty to one byte missing. The whole is 4 + 5 +
        // 4 = 13 bytes, so sizes 0 to 12 are tried; the full 13 would load.
        for (std::size_t size = 0; size < whole.size(); ++size)
            damaged.push_back(whole.substr(0, size));
        for (const std::string& lengthAndName : lengthsAndNames)
            damaged.push_back(kind->layout(lengthAndName, k42));
        for (const std::string& bytes : damaged) {
            SCOPED_TRACE(testing::Message() << kind->file << ' ' << testing::PrintToString(bytes));
            WriteFile(kind->file, bytes);
            GameState state = Sentinels();
            const int freeFd = LowestFreeFd();
            EXPECT_EQ(kind->load(state), LoadResult::Damaged);
            EXPECT_EQ(LowestFreeFd(), freeFd) << "the file was left open";
            EXPECT_EQ(LoadedOf(state), LoadedOf(Sentinels()));
        }
    }
}

// Where no lock can keep the player's other games off the best result, it is never written:
// it stays in memory, marked unsaved, for a later save. The player's own lock in his private
// runtime folder guards it wherever the lock beside the file cannot.
TEST_F(SaveFilesTest, BestResultIsWrittenOnlyUnderALock) {
    // The permissions are set when arrange runs, not here; by then "." is the case's own "play"
    // folder.
    const auto shared = [](fs::perms extra) {
        return [extra] { fs::permissions(".", fs::perms::all | extra); };
    };
    // The folder has another inside it, so removing it as an empty one cannot clear the way for a
    // lock.
    const auto stranger = [] { fs::create_directories(".rekord.rek.grokhty-lock/inside"); };
    const struct {
        const char* label;
        std::function<void()> arrange;
        bool privateFolder;
        bool written;
    } cases[] = {
        {"a folder anyone may write", shared(fs::perms::none), false, false},
        {"a shared folder with the sticky bit", shared(fs::perms::sticky_bit), false, false},
        {"a folder at the lock's name beside the file", stranger, false, false},
        {"the player's own folder", [] {}, false, true},
        {"a shared folder, with a private folder for locks", shared(fs::perms::sticky_bit), true,
         true},
        {"a folder at the lock's name, with a private folder", stranger, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path here = fs::current_path();
        fs::create_directory("play");
        fs::current_path("play");
        const RuntimeDir runtime = c.privateFolder ? RuntimeDir() : RuntimeDir::Without();
        const std::string before = RecordFileBytes(10, "Петя");
        WriteFile(kRecordFile, before);
        c.arrange();
        // Taken after arrange, so what the case itself put there does not count as left behind by
        // the save.
        const auto files = TreeHere();
        GameState state;
        state.recordMoney = 50;
        state.recordName = "Вася";
        state.recordUnsaved = true;
        const SaveOutcome saved = SaveUnsavedRecord(state);
        EXPECT_EQ(saved.error, c.written ? 0 : kNoSaveLock);
        EXPECT_EQ(state.recordUnsaved, !c.written);
        EXPECT_EQ(state.recordMoney, 50u);
        EXPECT_EQ(ReadFile(kRecordFile), c.written ? RecordFileBytes(50, "Вася") : before);
        if (!c.written) {
            EXPECT_EQ(TreeHere(), files) << "the save left something behind";
        }
        // Leave the folder before deleting it. Each case then starts in a new one, free of the
        // last case's permissions and lock folder.
        fs::current_path(here);
        fs::remove_all("play");
    }
}

// A player whose file the state watches, as where no lock guards him, is saved only over the
// bytes this game last read or wrote; over another window's, nothing is written.
TEST_F(SaveFilesTest, WatchedPlayerIsNotSavedOverAnotherWindowsFile) {
    // An empty onDisk stands for no file at all.
    const struct {
        const char* label;
        std::string onDisk;
        bool written;
    } cases[] = {
        {"as last seen", PlayerFileBytes("Вася", 30), true},
        {"another window's pocket", PlayerFileBytes("Вася", 990), false},
        {"gone", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The row before may have left its file here, which would spoil the "gone" case.
        std::filesystem::remove("Вася.dat");
        if (!c.onDisk.empty()) WriteFile("Вася.dat", c.onDisk);
        GameState state;
        state.playerName = "Вася";
        state.playerFile = "Вася.dat";
        state.pocket = 50;
        // The state holds a pocket of 50 but last saw 30 on disk, so the save is allowed only
        // while the file still has the bytes for 30.
        state.playerFileSeen = PlayerFileBytes("Вася", 30);
        const SaveOutcome saved = SavePlayer(state);
        EXPECT_EQ(saved.error, c.written ? 0 : kChangedElsewhere);
        EXPECT_EQ(state.playerUnsaved, !c.written);
        // For the "gone" row this also shows that a refused save does not create the file again.
        EXPECT_EQ(ReadFile("Вася.dat"), c.written ? PlayerFileBytes("Вася", 50) : c.onDisk);
        // The next save compares with what this one wrote.
        EXPECT_EQ(state.playerFileSeen, PlayerFileBytes("Вася", c.written ? 50 : 30));
    }
}

TEST_F(SaveFilesTest, MissingBestResultFileChangesNothing) {
    GameState state = Sentinels();
    // A file that is not there is told apart from a damaged one, and the best result in memory is
    // kept in both cases.
    EXPECT_EQ(LoadRecord(state), LoadResult::CannotOpen);
    EXPECT_EQ(LoadedOf(state), LoadedOf(Sentinels()));
}

} // namespace
