#include "game/SaveFiles.h"
#include "game/Constants.h"
#include "tests/support/PlayDir.h"

#include <cstdio>
#include <tuple>
#include <vector>

namespace {

// What the tests need to know of a save file to treat both kinds alike.
struct SaveKind {
    const char* file;
    void (*put)(const std::string& name, Money money);
    SaveOutcome (*save)();
    LoadResult (*load)();
    // Puts the money where this layout keeps it around the L field and the name.
    std::string (*layout)(const std::string& lengthAndName, const std::string& money);
};

const SaveKind kPlayer{
    "p.dat",
    [](const std::string& name, Money money) {
        game.playerName = name;
        game.pocket = money;
        game.playerFile = "p.dat";
    },
    [] { return SavePlayer(game); },
    [] { return LoadPlayer(game, std::fopen("p.dat", "rb")); },
    [](const std::string& lengthAndName, const std::string& money) {
        return lengthAndName + money;
    },
};

const SaveKind kRecord{
    kRecordFile,
    [](const std::string& name, Money money) {
        game.recordName = name;
        game.recordMoney = money;
    },
    [] { return SaveRecord(game); },
    [] { return LoadRecord(game); },
    [](const std::string& lengthAndName, const std::string& money) {
        return money + lengthAndName;
    },
};

// Every field a loader may write, with values no fixture holds.
using Loaded = std::tuple<std::string, Money, std::string, Money>;
Loaded LoadedNow() {
    return {game.playerName, game.pocket, game.recordName, game.recordMoney};
}
void PutSentinels() {
    game.playerName = game.recordName = "Петя";
    game.pocket = 777;
    game.recordMoney = 999;
}

const std::string kVasya = Bytes({0xC2, 0xE0, 0xF1, 0xFF, 0});
const std::string kAnastasi = Bytes({0xC0, 0xED, 0xE0, 0xF1, 0xF2, 0xE0, 0xF1, 0xE8, 0});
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
        c.kind.put(c.name, c.money);
        ASSERT_TRUE(c.kind.save());
        EXPECT_EQ(ReadFile(c.kind.file), c.bytes);
        game = GameState{};
        ASSERT_EQ(c.kind.load(), LoadResult::Ok);
        const Loaded loaded = LoadedNow();
        game = GameState{};
        c.kind.put(c.loaded, c.money);
        EXPECT_EQ(loaded, LoadedNow());
    }
}

TEST_F(SaveFilesTest, LoadersReadUpToTheFirstZeroAndIgnoreWhatFollows) {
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
        game = GameState{};
        WriteFile(c.kind.file, c.kind.layout(c.lengthAndName, k42) + c.after);
        const int freeFd = LowestFreeFd();
        ASSERT_EQ(c.kind.load(), LoadResult::Ok);
        EXPECT_EQ(LowestFreeFd(), freeFd) << "the file was left open";
        const Loaded loaded = LoadedNow();
        game = GameState{};
        c.kind.put(c.name, 42);
        EXPECT_EQ(loaded, LoadedNow());
    }
}

TEST_F(SaveFilesTest, DamagedFilesAreRefusedAndChangeNothing) {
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
        for (std::size_t size = 0; size < whole.size(); ++size)
            damaged.push_back(whole.substr(0, size));
        for (const std::string& lengthAndName : lengthsAndNames)
            damaged.push_back(kind->layout(lengthAndName, k42));
        for (const std::string& bytes : damaged) {
            SCOPED_TRACE(testing::Message() << kind->file << ' ' << testing::PrintToString(bytes));
            WriteFile(kind->file, bytes);
            PutSentinels();
            const Loaded before = LoadedNow();
            const int freeFd = LowestFreeFd();
            EXPECT_EQ(kind->load(), LoadResult::Damaged);
            EXPECT_EQ(LowestFreeFd(), freeFd) << "the file was left open";
            EXPECT_EQ(LoadedNow(), before);
        }
    }
}

TEST_F(SaveFilesTest, MissingBestResultFileChangesNothing) {
    PutSentinels();
    const Loaded before = LoadedNow();
    EXPECT_EQ(LoadRecord(game), LoadResult::CannotOpen);
    EXPECT_EQ(LoadedNow(), before);
}

} // namespace
