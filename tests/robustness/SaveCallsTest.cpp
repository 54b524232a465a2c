#include "game/AtomicFile.h"
#include "game/LockFile.h"
#include "game/SaveFiles.h"
#include "game/TemporaryFile.h"
#include "tests/robustness/Faults.h"
#include "tests/support/PlayDir.h"
#include "tests/support/Privilege.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

constexpr fs::perms kOldMode =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr fs::perms kPrivateMode = fs::perms::owner_read | fs::perms::owner_write;

// The calls a save makes beyond writing, as file systems unlike ours answer them.
class SaveCallsTest : public PlayDirTest {
protected:
    void TearDown() override {
        DisarmFault();
        PlayDirTest::TearDown();
    }
};

// A file system that keeps no locks or no modes refuses them, and the save goes on; any
// other failure of those calls fails it and leaves everything as it was. A file whose mode
// could not be set keeps the private one it was made with, never a looser one.
TEST_F(SaveCallsTest, SavesWhereTheFileSystemKeepsNoLocksOrModes) {
    const struct {
        const char* call;
        int error;
        bool saves;
        fs::perms mode = kOldMode;
    } cases[] = {
        {"flock", ENOLCK, true}, // NFS without its lock daemon
        {"flock", EOPNOTSUPP, true},
        {"flock", EINVAL, true},
        {"flock", EIO, false},
        {"flock", ENOMEM, false},
        {"fchmod", EPERM, true, kPrivateMode}, // exFAT mounted for all users
        {"fchmod", EOPNOTSUPP, true, kPrivateMode},
        {"fchmod", EIO, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + strerrorname_np(c.error));
        WriteFile("p.dat", "old");
        fs::permissions("p.dat", kOldMode);
        ArmFault(c.call, kEveryCall, c.error);
        const SaveOutcome outcome = ReplaceFile("p.dat", "new");
        EXPECT_TRUE(FaultFired());
        EXPECT_EQ(outcome.error, c.saves ? 0 : c.error);
        DisarmFault();
        EXPECT_EQ(TreeHere(), (Tree{{"./p.dat", c.saves ? "new" : "old"}}));
        EXPECT_EQ(fs::status("p.dat").permissions(), c.mode);
        for (const auto& entry : fs::directory_iterator("."))
            fs::remove_all(entry.path());
    }
}

// Where locks are refused, a starting game still removes what killed saves left, and only
// that: a save this process or another is writing holds its file open, and stays; another
// user's stays, since his games are not ours to see.
TEST_F(SaveCallsTest, StartRemovesLeftoversWhereLocksAreRefused) {
    WriteTree(
        {{"./.rekord.rek.grokhty-tmp.A1b2C3", "half"}, {"./.Вася.dat.grokhty-tmp.zz9ZZ9", "half"}});
    const bool stranger = May(RootOnly::Stranger);
    Tree expected;
    if (stranger) {
        expected["./.Петя.dat.grokhty-tmp.abc123"] = "another user's";
        WriteTree(expected);
        ASSERT_EQ(chown(".Петя.dat.grokhty-tmp.abc123", kStranger, kStranger), 0);
    }
    ArmFault("flock", kEveryCall, ENOLCK);
    TemporaryFile running("rekord.rek");
    ASSERT_TRUE(running.Made());
    RemoveLeftoverSaves();
    EXPECT_TRUE(FaultFired());
    ASSERT_TRUE(running.RenameOver("rekord.rek"));
    expected["./rekord.rek"] = "";
    EXPECT_EQ(TreeHere(), expected);
    if (!stranger) SkipRow("another user's leftover", RootOnly::Stranger);
}

// Where the links of /proc do not show this game's own descriptors, nobody can tell whether
// a save is still writing a leftover, and it stays. A child of the test hides them from
// itself, in a mount namespace of its own, and looks.
TEST_F(SaveCallsTest, LeftoversStayWhereNoDescriptorCanBeSeen) {
    constexpr int kCannotHide = 77;
    const Tree leftovers = {{"./.Вася.dat.grokhty-tmp.zz9ZZ9", "half"}};
    WriteTree(leftovers);
    const pid_t child = fork();
    if (child == 0) {
        const std::string own = "/proc/" + std::to_string(getpid()) + "/fd";
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", own.c_str(), "tmpfs", 0, nullptr) != 0)
            _exit(kCannotHide);
        ArmFault("flock", kEveryCall, ENOLCK);
        RemoveLeftoverSaves();
        _exit(FaultFired() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotHide)
        GTEST_SKIP() << "only root may mount over /proc in a mount namespace of its own";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no flock was refused";
    EXPECT_EQ(TreeHere(), leftovers);
}

// Until its directory is on disk, a power loss could bring the old file back: every save
// syncs the directory after its rename.
TEST_F(SaveCallsTest, EverySaveSyncsItsDirectoryAfterTheRename) {
    DisarmFault();
    for (int saves = 1; saves <= 2; ++saves) {
        ASSERT_TRUE(ReplaceFile("p.dat", std::to_string(saves)));
        EXPECT_EQ(SyncedRenames(), saves);
    }
}

// A lock file that no game can lock guards nothing, and goes at once: nothing is left
// for a later game to take for one that another game holds.
TEST_F(SaveCallsTest, NoLockFileStaysWhereLocksAreRefused) {
    ArmFault("flock", kEveryCall, ENOLCK);
    {
        const LockFile lock(LockFileName("p.dat"));
        EXPECT_EQ(lock.Outcome(), LockFile::State::Failed);
    }
    EXPECT_TRUE(FaultFired());
    EXPECT_EQ(TreeHere(), Tree{});
}

} // namespace
