#include "game/AtomicFile.h"
#include "game/LockFile.h"
#include "game/SaveFiles.h"
#include "game/TemporaryFile.h"
#include "tests/support/PlayDir.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using AtomicFileTest = PlayDirTest;

// Lowers the largest file this process may write; the kernel holds root to it too.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    // The current limits are read first so that only the soft one changes; lowering the hard one
    // too could keep the undo from raising it again.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The tests run as root, and root writes into read-only directories, so each case
// uses a failure that permissions do not decide.
TEST_F(AtomicFileTest, FailedSaveLeavesEverythingAsItWas) {
    const struct {
        const char* what;
        std::string target;
        std::function<void()> arrange;
        std::function<void()> undo;
    } cases[] = {
        {"no temporary file can be made in a missing directory", "missing/p.dat", [] {}, [] {}},
        {"nothing, not even root, renames a file over a directory that holds files", "d.dat",
         [] {
             fs::create_directory("d.dat");
             WriteFile("d.dat/inside", "kept");
         },
         [] {}},
        {"the write stops at the file size limit", "p.dat",
         [] {
             WriteFile("p.dat", "old bytes");
             // By default this signal would kill the test process; ignored, the write fails with
             // an error instead.
             std::signal(SIGXFSZ, SIG_IGN);
             // A player file takes at least 4 + 1 + 4 = 9 bytes, so 4 always cuts it short.
             LimitFileSize(4);
         },
         [] {
             LimitFileSize(RLIM_INFINITY);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        state.playerName = "Вася";
        state.playerFile = c.target;
        c.arrange();
        // Taken after arrange, so the files a case sets up count as the old state.
        const auto before = TreeHere();
        const bool saved = static_cast<bool>(SavePlayer(state));
        // The limit is lifted before anything is checked, so it cannot cut short what the test
        // itself writes.
        c.undo();
        EXPECT_FALSE(saved);
        EXPECT_EQ(TreeHere(), before);
    }
}

TEST_F(AtomicFileTest, NewFileGetsPlainPermissionsAndNoTemporaryStays) {
    fs::create_directory("sub");
    const mode_t previous = umask(027);
    const bool replaced = static_cast<bool>(ReplaceFile("sub/p.dat", "new"));
    // The umask belongs to the whole process, so it is put back before ASSERT_TRUE can leave the
    // test.
    umask(previous);
    ASSERT_TRUE(replaced);
    // Read and write for all, 0666, less the umask 027 gives 0640. The group's read bit matters:
    // mkostemp alone makes a file as 0600.
    EXPECT_EQ(fs::status("sub/p.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The whole tree is compared, so a temporary file left behind would show as an extra entry.
    EXPECT_EQ(TreeHere(),
              (std::map<std::string, std::string>{{"./sub", "<dir>"}, {"./sub/p.dat", "new"}}));
}

// The descriptors this process holds on files of the play directory, with where they lead.
std::map<int, fs::path> PlayFileDescriptors() {
    std::map<int, fs::path> found;
    for (const auto& link : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path file = fs::read_symlink(link.path(), error);
        if (!error && file.parent_path() == fs::current_path())
            found[std::stoi(link.path().filename().string())] = file;
    }
    return found;
}

// A descriptor that outlives an exec would hand a lock, or a save being written, to a
// program the game starts, and keep it from other games for as long as that one runs.
TEST_F(AtomicFileTest, LockAndSaveDescriptorsCloseOnExec) {
    const LockFile lock(LockFileName("p.dat"));
    ASSERT_EQ(lock.Outcome(), LockFile::State::Held);
    const TemporaryFile temp("p.dat");
    ASSERT_TRUE(temp.Made());
    const int writing = temp.OpenForWriting();
    ASSERT_GE(writing, 0);
    const std::map<int, fs::path> descriptors = PlayFileDescriptors();
    EXPECT_EQ(descriptors.size(), 3u);
    for (const auto& [fd, file] : descriptors)
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << fd << " on " << file;
    close(writing);
}

} // namespace
