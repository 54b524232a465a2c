#include "game/AtomicFile.h"
#include "game/RegularFile.h"
#include "game/SaveFiles.h"
#include "game/TemporaryFile.h"
#include "tests/support/PlayDir.h"

#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using HostileFilesTest = PlayDirTest;

const std::string kPlayerBytes = Bytes({2, 0, 0, 0, 'x', 0, 70, 0, 0, 0});
// Below what the tests save, so that a best-result save replaces it.
const std::string kRecordBytes = Bytes({10, 0, 0, 0, 2, 0, 0, 0, 'y', 0});

// One of the two save files, as the tests need to treat both alike.
struct SaveFile {
    const char* name;
    const std::string& good;
    std::function<LoadResult(GameState&)> load;
    std::function<bool(GameState&)> save;
    std::string saved; // what save() writes
};

// The state both saves write: a player with 30 who holds the best result.
const GameState kSaved{
    .pocket = 30,
    .playerName = "Вася",
    .playerFile = "p.dat",
    .recordName = "Вася",
    .recordMoney = 30,
};

std::vector<SaveFile> BothSaveFiles() {
    return {
        {.name = "p.dat",
         .good = kPlayerBytes,
         .load = [](GameState& state) { return LoadPlayer(state, OpenRegularFile("p.dat")); },
         .save = [](GameState& state) { return SavePlayer(state); },
         .saved = PlayerFileBytes("Вася", 30)},
        {.name = "rekord.rek",
         .good = kRecordBytes,
         .load = [](GameState& state) { return LoadRecord(state); },
         .save = [](GameState& state) { return SaveRecord(state); },
         .saved = RecordFileBytes(30, "Вася")},
    };
}

// A directory that is not the play directory, for links that lead out of it.
class Outside {
public:
    Outside() : dir_(fs::temp_directory_path() / ("grokhty-outside-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
    }
    ~Outside() { fs::remove_all(dir_); }
    fs::path File(const std::string& bytes) const {
        WriteFile(dir_ / "file", bytes);
        return dir_ / "file";
    }

private:
    fs::path dir_;
};

// What may lie where a save file should be, and what loading and saving then do. The
// loader never waits, and a save either replaces what lay there by a plain file holding
// the new bytes, or fails and leaves it.
TEST_F(HostileFilesTest, LoadersRefuseWhatIsNoRegularFileAndSavesReplaceOrLeaveIt) {
    const Outside outside;
    const struct {
        const char* what;
        std::function<void(const SaveFile&)> place;
        LoadResult loaded;
        bool saves;
    } cases[] = {
        {"a named pipe", [](const SaveFile& f) { mkfifo(f.name, 0644); }, LoadResult::CannotOpen,
         true},
        {"a directory", [](const SaveFile& f) { fs::create_directory(f.name); },
         LoadResult::CannotOpen, false},
        {"a link to a file in the play directory",
         [](const SaveFile& f) {
             WriteFile("kept", f.good);
             fs::create_symlink("kept", f.name);
         },
         LoadResult::Ok, true},
        {"a link to a file outside it",
         [&outside](const SaveFile& f) { fs::create_symlink(outside.File(f.good), f.name); },
         LoadResult::Ok, true},
        {"a link to nothing", [](const SaveFile& f) { fs::create_symlink("nowhere", f.name); },
         LoadResult::CannotOpen, true},
    };
    for (const auto& c : cases) {
        for (const SaveFile& file : BothSaveFiles()) {
            SCOPED_TRACE(std::string(c.what) + " as " + file.name);
            c.place(file);
            const fs::file_status before = fs::symlink_status(file.name);
            const auto target = fs::is_symlink(before) ? fs::read_symlink(file.name) : fs::path();
            const std::string targetBytes = target.empty() ? "" : ReadFile(target);

            GameState loaded;
            EXPECT_EQ(file.load(loaded), c.loaded);
            GameState saved = kSaved;
            EXPECT_EQ(file.save(saved), c.saves);
            if (c.saves) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.name)));
                EXPECT_EQ(ReadFile(file.name), file.saved);
            } else {
                EXPECT_EQ(fs::symlink_status(file.name).type(), before.type());
            }
            // A link is replaced, never written through.
            if (!target.empty()) {
                EXPECT_EQ(ReadFile(target), targetBytes);
                EXPECT_EQ(fs::exists(target), !targetBytes.empty());
            }
            fs::remove_all(file.name);
            fs::remove_all("kept");
        }
    }
}

TEST_F(HostileFilesTest, ReplacedFileKeepsItsPermissions) {
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::others_read}) {
        WriteFile("p.dat", kPlayerBytes);
        fs::permissions("p.dat", mode);
        ASSERT_TRUE(ReplaceFile("p.dat", "new"));
        EXPECT_EQ(fs::status("p.dat").permissions(), mode);
        EXPECT_EQ(ReadFile("p.dat"), "new");
    }
}

// A save only its own game may finish: a game that starts in the meantime leaves it be.
TEST_F(HostileFilesTest, StartRemovesWhatKilledSavesLeftAndNothingElse) {
    const std::map<std::string, std::string> leftovers = {
        {"./.rekord.rek.A1b2C3", "half"},
        {"./.Вася.dat.zz9ZZ9", "half"},
    };
    const std::map<std::string, std::string> kept = {
        {"./rekord.rek", kRecordBytes},          {"./.notes.txt.abcdef", "not a save"},
        {"./.rekord.rek.abc", "no unique tail"}, {"./.rekord.rek.abc-de", "no unique tail"},
        {"./rekord.rek.abcdef", "not hidden"},   {"./.a.dat.ABCDEF/inside", "a directory"},
    };
    WriteTree(leftovers);
    WriteTree(kept);
    fs::create_symlink("rekord.rek", ".b.dat.ABCDEF");
    auto expected = kept;
    expected["./.a.dat.ABCDEF"] = "<dir>";
    expected["./.b.dat.ABCDEF"] = kRecordBytes;

    TemporaryFile running("rekord.rek");
    ASSERT_TRUE(running.Made());
    RemoveLeftoverSaves();
    ASSERT_TRUE(running.RenameOver("rekord.rek"));
    expected["./rekord.rek"] = expected["./.b.dat.ABCDEF"] = "";
    EXPECT_EQ(TreeHere(), expected);
}

TEST_F(HostileFilesTest, TemporaryNamesTellTheirTarget) {
    EXPECT_EQ(TargetOfTemporary(".rekord.rek.A1b2C3"), "rekord.rek");
    EXPECT_EQ(TargetOfTemporary(".Вася.dat.000000"), "Вася.dat");
    EXPECT_EQ(TargetOfTemporary(".x.abcdef"), "x");
    for (const char* name : {"rekord.rek", ".rekord.rek", "..abcdef", "rekord.rek.abcdef",
                             ".rekord.rek.abcde", ".rekord.rek.abcd_f", ".rekord.rekXabcdef"})
        EXPECT_EQ(TargetOfTemporary(name), std::nullopt) << name;
}

} // namespace
