#include "game/FileInUse.h"
#include "tests/support/PlayDir.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using FileInUseTest = PlayDirTest;

// Another program of this user that holds a file open until it is let go, as a game does
// that is writing its save: cat, with the file as its descriptor 3, reading a pipe until it
// is closed. Only what the program is given outlives its exec.
class Holder {
public:
    explicit Holder(const char* path) {
        int release[2] = {-1, -1};
        if (pipe2(release, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, release[0], 0);
        posix_spawn_file_actions_addopen(&actions, 3, path, O_RDONLY, 0);
        char cat[] = "cat";
        char* argv[] = {cat, nullptr};
        if (posix_spawnp(&pid_, "cat", &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(release[0]);
        release_ = release[1];
    }
    ~Holder() {
        close(release_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // The program holds the file: posix_spawn returns once it has run its program, so the
    // file is open by then, or never.
    bool Holds(const char* path) const {
        std::error_code error;
        return pid_ > 0 && fs::equivalent("/proc/" + std::to_string(pid_) + "/fd/3", path, error);
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

TEST_F(FileInUseTest, TellsWhetherAnotherDescriptorHasTheFileOpen) {
    WriteFile("save", "half");
    WriteFile("other", "half");
    const int fd = open("save", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(InUseElsewhere(fd), false);
    const int again = open("save", O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(InUseElsewhere(fd), true) << "a second descriptor of this process";
    close(again);
    {
        const Holder holder("other");
        ASSERT_TRUE(holder.Holds("other"));
        EXPECT_EQ(InUseElsewhere(fd), false) << "another file held elsewhere";
    }
    {
        const Holder holder("save");
        ASSERT_TRUE(holder.Holds("save"));
        EXPECT_EQ(InUseElsewhere(fd), true) << "another process holds it";
    }
    EXPECT_EQ(InUseElsewhere(fd), false) << "once that process has ended";
    close(fd);
}

// Links that do not show the asking descriptor itself, as a /proc of another process
// namespace does not, or no /proc at all, cannot tell that nobody holds the file.
TEST_F(FileInUseTest, LinksThatDoNotShowTheAskerTellNothing) {
    WriteFile("save", "half");
    const fs::path save = fs::current_path() / "save";
    const int fd = open("save", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const fs::path own = fs::path("proc") / std::to_string(getpid()) / "fd";
    fs::create_directories(own);
    fs::create_directories("proc/1/fd");
    fs::create_symlink("/dev/null", "proc/1/fd/0");
    EXPECT_EQ(InUseElsewhere(fd, "proc"), std::nullopt);
    EXPECT_EQ(InUseElsewhere(fd, "nowhere"), std::nullopt);
    fs::create_symlink(save, own / std::to_string(fd));
    EXPECT_EQ(InUseElsewhere(fd, "proc"), false);
    fs::create_symlink(save, "proc/1/fd/3");
    EXPECT_EQ(InUseElsewhere(fd, "proc"), true);
    close(fd);
}

} // namespace
