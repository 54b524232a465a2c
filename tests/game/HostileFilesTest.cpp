#include "game/AtomicFile.h"
#include "game/LockFile.h"
#include "game/RegularFile.h"
#include "game/SaveFiles.h"
#include "game/TemporaryFile.h"
#include "tests/support/PlayDir.h"
#include "tests/support/Privilege.h"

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
    std::function<SaveOutcome(GameState&)> save;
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
    };
    for (const auto& c : cases) {
        for (const SaveFile& file : BothSaveFiles()) {
            SCOPED_TRACE(std::string(c.what) + " as " + file.name);
            c.place(file);
            const fs::file_status before = fs::symlink_status(file.name);

            GameState loaded;
            EXPECT_EQ(file.load(loaded), c.loaded);
            GameState saved = kSaved;
            EXPECT_EQ(static_cast<bool>(file.save(saved)), c.saves);
            if (c.saves) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.name)));
                EXPECT_EQ(ReadFile(file.name), file.saved);
            } else {
                EXPECT_EQ(fs::symlink_status(file.name).type(), before.type());
            }
            fs::remove_all(file.name);
        }
    }
}

// A link the player made is followed: the save lands where it leads, beside the file
// there, with that file's permissions, and the link stays a link. A link made by another
// user, or one that leads to a directory, is left as it is and the save fails.
TEST_F(HostileFilesTest, SaveThroughALinkLandsWhereItLeads) {
    const Outside outside;
    const fs::perms privateMode = fs::perms::owner_read | fs::perms::owner_write;
    const struct {
        const char* what;
        std::function<fs::path(const SaveFile&)> place; // gives where the link leads
        LoadResult loaded;
        bool saves;
        RootOnly needs = RootOnly::Nothing; // to set the row up
    } cases[] = {
        {"a link to a file in the play directory",
         [](const SaveFile& f) {
             WriteFile("kept", f.good);
             fs::create_symlink("kept", f.name);
             return fs::path("kept");
         },
         LoadResult::Ok, true},
        {"a link to a file outside it, through a second link",
         [&outside](const SaveFile& f) {
             const fs::path there = outside.File(f.good);
             fs::create_symlink(there, "step");
             fs::create_symlink("step", f.name);
             return there;
         },
         LoadResult::Ok, true},
        {"a relative link in another directory, to a file beside it",
         [](const SaveFile& f) {
             fs::create_directory("sub");
             WriteFile("sub/kept", f.good);
             fs::create_symlink("kept", "sub/link");
             fs::create_symlink("sub/link", f.name);
             return fs::path("sub/kept");
         },
         LoadResult::Ok, true},
        {"a link to nothing yet",
         [](const SaveFile& f) {
             fs::create_symlink("nowhere", f.name);
             return fs::path("nowhere");
         },
         LoadResult::CannotOpen, true},
        {"a link to a directory",
         [](const SaveFile& f) {
             fs::create_directory("dir");
             fs::create_symlink("dir", f.name);
             return fs::path("dir");
         },
         LoadResult::CannotOpen, false},
        {"another user's link",
         [](const SaveFile& f) {
             WriteFile("kept", f.good);
             fs::create_symlink("kept", f.name);
             EXPECT_EQ(lchown(f.name, kStranger, kStranger), 0);
             return fs::path("kept");
         },
         LoadResult::Ok, false, RootOnly::Stranger},
    };
    for (const auto& c : cases) {
        if (!May(c.needs)) {
            SkipRow(c.what, c.needs);
            continue;
        }
        for (const SaveFile& file : BothSaveFiles()) {
            SCOPED_TRACE(std::string(c.what) + " as " + file.name);
            const fs::path target = c.place(file);
            if (fs::is_regular_file(target)) fs::permissions(target, privateMode);
            const auto before = TreeHere();
            const std::string targetBefore = fs::is_regular_file(target) ? ReadFile(target) : "";

            GameState loaded;
            EXPECT_EQ(file.load(loaded), c.loaded);
            GameState saved = kSaved;
            EXPECT_EQ(static_cast<bool>(file.save(saved)), c.saves);
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file.name)));
            if (c.saves) {
                EXPECT_EQ(ReadFile(target), file.saved);
                if (!targetBefore.empty()) {
                    EXPECT_EQ(fs::status(target).permissions(), privateMode);
                }
                EXPECT_EQ(TreeHere().size(), before.size() + (targetBefore.empty() ? 1 : 0))
                    << "a temporary file was left";
            } else {
                EXPECT_EQ(TreeHere(), before);
            }
            for (const char* made : {"kept", "step", "nowhere", "dir", "sub"})
                fs::remove_all(made);
            fs::remove(file.name);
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

// A save only its own game may finish: a game that starts in the meantime leaves it be, and
// a claim a running game holds stays with it. What a killed game left goes, and only that:
// a hidden file of the player's own, however its name ends, is no temporary file.
TEST_F(HostileFilesTest, StartRemovesWhatKilledGamesLeftAndNothingElse) {
    const std::map<std::string, std::string> leftovers = {
        {"./.rekord.rek.grokhty-tmp.A1b2C3", "half"},
        {"./.Вася.dat.grokhty-tmp.zz9ZZ9", "half"},
        {"./.Петя.dat.grokhty-lock", ""},
    };
    const std::map<std::string, std::string> kept = {
        {"./rekord.rek", kRecordBytes},
        {"./.rekord.rek.old123", "the player's own"},
        {"./.Вася.dat.backup", "the player's own"},
        {"./.rekord.rek.A1b2C3", "an old name, no mark"},
        {"./.notes.txt.grokhty-tmp.abcdef", "not a save"},
        {"./.rekord.rek.grokhty-tmp.abc", "no unique tail"},
        {"./rekord.rek.grokhty-tmp.abcdef", "not hidden"},
        {"./.a.dat.grokhty-tmp.ABCDEF/inside", "a directory"},
        {"./.заметки.grokhty-lock", "the player's own, named like a lock file"},
    };
    WriteTree(leftovers);
    WriteTree(kept);
    fs::create_symlink("rekord.rek", ".b.dat.grokhty-tmp.ABCDEF");
    auto expected = kept;
    expected["./.a.dat.grokhty-tmp.ABCDEF"] = "<dir>";
    expected["./.b.dat.grokhty-tmp.ABCDEF"] = kRecordBytes;
    expected["./.Вася.dat.grokhty-lock"] = "";

    TemporaryFile running("rekord.rek");
    ASSERT_TRUE(running.Made());
    const LockFile held(LockFileName("Вася.dat"));
    ASSERT_EQ(held.Outcome(), LockFile::State::Held);
    RemoveLeftoverSaves();
    ASSERT_TRUE(running.RenameOver("rekord.rek"));
    expected["./rekord.rek"] = expected["./.b.dat.grokhty-tmp.ABCDEF"] = "";
    EXPECT_EQ(TreeHere(), expected);
}

TEST_F(HostileFilesTest, TemporaryNamesTellTheirTarget) {
    EXPECT_EQ(TargetOfTemporary(".rekord.rek.grokhty-tmp.A1b2C3"), "rekord.rek");
    EXPECT_EQ(TargetOfTemporary(".Вася.dat.grokhty-tmp.000000"), "Вася.dat");
    EXPECT_EQ(TargetOfTemporary(".x.grokhty-tmp.abcdef"), "x");
    for (const char* name :
         {"rekord.rek", ".rekord.rek", ".grokhty-tmp.abcdef", "rekord.rek.grokhty-tmp.abcdef",
          ".rekord.rek.grokhty-tmp.abcde", ".rekord.rek.grokhty-tmp.abcd_f", ".rekord.rek.abcdef",
          ".rekord.rek.grokhty-tmpXabcdef"})
        EXPECT_EQ(TargetOfTemporary(name), std::nullopt) << name;
}

} // namespace
