#include "game/LockFile.h"
#include "game/Constants.h"
#include "game/PlayerClaim.h"
#include "game/SaveFiles.h"
#include "tests/game/NextFlock.h"
#include "tests/support/Pidfd.h"
#include "tests/support/PlayDir.h"
#include "tests/support/Privilege.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using LockFileTest = PlayDirTest;

// Runs step in a child process as another user, with none of this user's groups; gives
// the child's exit status, or -1 when it could not become that user.
int AsStranger(const std::function<int()>& step) {
    const pid_t child = fork();
    if (child == 0) {
        if (!BecomeStranger()) _exit(255);
        _exit(step());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

// A child that does hold (as this user or the stranger), tells that it does, and keeps it
// until killed; for a lock held by another running game.
class Holder {
public:
    explicit Holder(const std::function<void()>& hold, bool stranger = false) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        pid_ = fork();
        if (pid_ == 0) {
            if (stranger && !BecomeStranger()) _exit(1);
            hold();
            const char byte = 'y';
            if (write(ready[1], &byte, 1) != 1) _exit(1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the holder did not get to hold";
        close(ready[0]);
    }
    ~Holder() {
        // kill(-1) would reach every process this user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Another game's save of the best result: a child that takes its lock, holds it for a while,
// does what its save does under it, and lets go. Made once the lock is held.
class BriefHolder {
public:
    BriefHolder(std::chrono::milliseconds hold, const std::function<bool()>& underLock) {
        int holding[2];
        EXPECT_EQ(pipe(holding), 0);
        pid_ = fork();
        if (pid_ == 0) {
            const LockFile held(LockFileName(kRecordFile));
            const char byte = 'y';
            if (held.Outcome() != LockFile::State::Held || write(holding[1], &byte, 1) != 1)
                _exit(2);
            std::this_thread::sleep_for(hold);
            _exit(underLock() ? 0 : 1);
        }
        close(holding[1]);
        char byte = 0;
        EXPECT_EQ(read(holding[0], &byte, 1), 1) << "the other game did not get its lock";
        close(holding[0]);
    }
    BriefHolder(const BriefHolder&) = delete;
    BriefHolder& operator=(const BriefHolder&) = delete;
    // Waits for it to end: whether it held the lock and did its work.
    bool Done() const {
        int status = 0;
        return waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = -1;
};

// Locks that another user may take on files he may read, which must hold up no game whoever
// takes them: where the tests may not become him, another process of this user's takes them.
bool LocksOfAStranger() {
    return May(RootOnly::Stranger);
}

void FlockOrDie(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
}

// Whether /proc/locks shows pid waiting for a flock: then a signal to it lands in that wait.
bool WaitsForAFlock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    std::string field(1, ' ');
    field.append(std::to_string(pid)).push_back(' ');
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(field) != std::string::npos)
            return true;
    return false;
}

int calls = 0;
void NoteSignal(int) {}

// A signal that comes while a lock is being waited for makes the call fail with EINTR; it is
// made again, and the lock is had once the holder lets it go, never taken for granted. The
// signal is sent only once the kernel shows the call waiting, so it surely lands in it.
TEST_F(LockFileTest, LockInterruptedBySignalIsTriedAgain) {
    WriteFile("held", "");
    const int fd = open("held", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct sigaction action = {};
    action.sa_handler = NoteSignal; // no SA_RESTART: the kernel does not restart the call
    ASSERT_EQ(sigaction(SIGUSR1, &action, nullptr), 0);
    // The helper signals this process through a pidfd: once this one has ended, its id may
    // name another.
    const pid_t tester = getpid();
    const int self = PidfdOpen(tester);
    ASSERT_GE(self, 0);
    int release[2];
    ASSERT_EQ(pipe(release), 0);
    const Holder holder([&] {
        FlockOrDie("held");
        if (fork() == 0) {
            while (!WaitsForAFlock(tester))
                if (PidfdSignal(self, 0) != 0 || usleep(1000) != 0) _exit(1);
            PidfdSignal(self, SIGUSR1);
            _exit(0);
        }
    });
    calls = 0;
    const int result = RetryInterrupted([&] {
        ++calls;
        const int locked = flock(fd, LOCK_EX);
        // The holder goes once the first wait was cut short, and the next call has the lock.
        if (locked != 0 && errno == EINTR) kill(holder.Pid(), SIGKILL);
        return locked;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 2) << "the interrupted call was not made again";
    close(fd);
    close(self);
    signal(SIGUSR1, SIG_DFL);
}

// The claim's lock file is made for this user alone, and goes when the claim is let go.
TEST_F(LockFileTest, ClaimIsAFileOnlyThePlayerMayOpen) {
    std::optional<PlayerClaim> claim(std::in_place, "Вася.dat");
    struct stat made = {};
    ASSERT_EQ(stat(".Вася.dat.grokhty-lock", &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0600u);
    EXPECT_EQ(made.st_uid, geteuid());
    claim.reset();
    EXPECT_FALSE(fs::exists(".Вася.dat.grokhty-lock"));
}

// A game that opens the lock file just as its holder lets it go, and locks it after, holds
// a file that has lost its name: it takes the lock anew on the file of that name, or a game
// started next would make one beside it and play the same player too.
TEST_F(LockFileTest, LockOnAFileLetGoMeanwhileIsTakenOnTheNamedOne) {
    const std::string path = LockFileName("Вася.dat");
    std::optional<LockFile> holder(std::in_place, path);
    ASSERT_EQ(holder->Outcome(), LockFile::State::Held);
    BeforeNextFlock([&holder] { holder.reset(); });
    const LockFile late(path);
    EXPECT_EQ(late.Outcome(), LockFile::State::Held);
    EXPECT_EQ(LockFile(path).Outcome(), LockFile::State::Busy);
}

// Whose process holds a busy lock decides what it is, with no other user needed to show it:
// another user's is no game of this player's, and one whose owner cannot be seen is.
TEST_F(LockFileTest, BusyLockIsForeignOnlyWhenItsHolderIsSeenToBeAnotherUsers) {
    const std::string path = LockFileName("Вася.dat");
    WriteFile(path, "");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    const Holder game([&path] { FlockOrDie(path.c_str()); });
    const struct {
        const char* label;
        std::optional<uid_t> owner;
        LockFile::State outcome;
    } rows[] = {
        {"another user's", geteuid() + 1, LockFile::State::Foreign},
        {"the player's", geteuid(), LockFile::State::Busy},
        {"not to be seen", std::nullopt, LockFile::State::Busy},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const auto ownerOf = [&](pid_t pid) {
            return pid == game.Pid() ? row.owner : OwnerOfProcess(pid);
        };
        EXPECT_EQ(LockFile(path, ownerOf).Outcome(), row.outcome);
    }
}

// What another user can do from outside, and what lies under the claim's name, against
// what the player then gets: the claim, or play without it; never a refusal.
TEST_F(LockFileTest, NoStrangerNorFailureRefusesThePlayer) {
    fs::permissions(".", fs::perms::all); // as a shared directory is: anyone may write
    const std::string lockName = ".Вася.dat.grokhty-lock";
    const std::string longName = std::string(250, 'x') + ".dat";
    const struct {
        const char* what;
        std::string file;
        std::function<void()> arrange;
        std::function<bool(const PlayerClaim&)> expected;
        RootOnly needs = RootOnly::Nothing; // to set the row up
    } cases[] = {
        {"another user's file under the claim's name, which the player may remove", "Вася.dat",
         [&] {
             WriteFile(lockName, "");
             ASSERT_EQ(chown(lockName.c_str(), kStranger, kStranger), 0);
         },
         [&](const PlayerClaim& claim) {
             struct stat own = {};
             return !claim.BlockedByStranger() && stat(lockName.c_str(), &own) == 0 &&
                    own.st_uid == geteuid();
         },
         RootOnly::Stranger},
        {"a link under the claim's name, to a file it must not touch", "Вася.dat",
         [&] {
             WriteFile("target", "kept");
             fs::create_symlink("target", lockName);
         },
         [](const PlayerClaim&) { return ReadFile("target") == "kept"; }},
        {"a link to nowhere under the claim's name, which no claim follows", "Вася.dat",
         [&] { fs::create_symlink("nowhere", lockName); },
         [&](const PlayerClaim& claim) {
             // Followed, the link would hold no game off: the next claim would be had too.
             return !fs::exists("nowhere") && PlayerClaim("Вася.dat").TakenElsewhere() &&
                    !claim.BlockedByStranger();
         }},
        {"a directory under the claim's name, which stays", "Вася.dat",
         [&] { fs::create_directories(lockName + "/inside"); },
         [](const PlayerClaim& claim) { return claim.BlockedByStranger(); }},
        {"a name too long for a lock file beside the player file", longName, [] {},
         [](const PlayerClaim& claim) { return !claim.BlockedByStranger(); }},
    };
    WriteFile("Вася.dat", "");
    fs::permissions("Вася.dat",
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    for (const auto& c : cases) {
        if (!May(c.needs)) {
            SkipRow(c.what, c.needs);
            continue;
        }
        SCOPED_TRACE(c.what);
        c.arrange();
        // Another user holding locks on the player file and on the directory takes nothing.
        const Holder stranger(
            [] {
                FlockOrDie("Вася.dat");
                FlockOrDie(".");
            },
            LocksOfAStranger());
        const PlayerClaim claim(c.file);
        EXPECT_FALSE(claim.TakenElsewhere());
        EXPECT_TRUE(c.expected(claim));
        fs::remove_all(lockName);
        fs::remove("target");
    }
}

// In a shared directory with the sticky bit, a file another user put under the claim's
// name cannot be removed: the player plays, and is to be told why he is unguarded.
TEST_F(LockFileTest, StrangersFileThatStaysLeavesThePlayerUnguardedNotRefused) {
    if (!May(RootOnly::Stranger)) GTEST_SKIP() << WithoutRoot(RootOnly::Stranger);
    fs::permissions(".", fs::perms::all | fs::perms::sticky_bit);
    WriteFile(".Вася.dat.grokhty-lock", "");
    const int status = AsStranger([] {
        const PlayerClaim claim("Вася.dat");
        return claim.TakenElsewhere() ? 1 : claim.BlockedByStranger() ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "1: refused, 2: not told, -1: no other user here";
}

// On a file system that shows every file as the player's (exFAT mounted for all users), a
// lock file left behind can be locked by another user: that is no second window of the
// player's, who plays, and is to be told why he is unguarded. The best result is saved.
TEST_F(LockFileTest, AnotherUsersLockOnTheFileIsNoGameOfThePlayers) {
    if (!May(RootOnly::Stranger)) GTEST_SKIP() << WithoutRoot(RootOnly::Stranger);
    fs::permissions(".", fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    WriteFile(kRecordFile, RecordFileBytes(10, "Петя"));
    for (const char* file : {".Вася.dat.grokhty-lock", ".rekord.rek.grokhty-lock"}) {
        WriteFile(file, "");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::others_read);
    }
    const Holder stranger(
        [] {
            for (const char* file : {".Вася.dat.grokhty-lock", ".rekord.rek.grokhty-lock"}) {
                const int fd = open(file, O_RDONLY | O_CLOEXEC);
                if (fd < 0 || flock(fd, LOCK_SH) != 0) _exit(1);
            }
        },
        true);
    const PlayerClaim claim("Вася.dat");
    EXPECT_FALSE(claim.TakenElsewhere());
    EXPECT_TRUE(claim.BlockedByStranger());
    GameState state;
    state.recordMoney = 50;
    state.recordName = "Вася";
    EXPECT_TRUE(SaveRecord(state));
    EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(50, "Вася"));
}

// The holders of flocks on one file, as the kernel lists them; the waiting and the
// locks of other files and other kinds are no holders.
TEST_F(LockFileTest, FlockHoldersAreReadOffTheKernelsList) {
    std::istringstream locks("1: POSIX  ADVISORY  WRITE 700 fe:00:42 0 EOF\n"
                             "2: FLOCK  ADVISORY  READ 3522 fe:00:42 0 EOF\n"
                             "2: -> FLOCK  ADVISORY  WRITE 3529 fe:00:42 0 EOF\n"
                             "3: FLOCK  ADVISORY  WRITE 800 fe:00:43 0 EOF\n"
                             "4: FLOCK  ADVISORY  WRITE 801 00:2d:42 0 EOF\n"
                             "5: FLOCK  ADVISORY  WRITE 802 fe:00:42 0 EOF\n");
    EXPECT_EQ(FlockHolders(locks, makedev(0xfe, 0), 42), (std::vector<pid_t>{3522, 802}));
}

// Another of this player's games in the middle of its save of the best result: this one
// keeps its result for later instead of waiting, and the end of the game, which waits a
// little longer, never writes past that game's lock either. Another user's locks hold
// nothing up.
TEST_F(LockFileTest, BestResultSaveNeverWaitsOnAnotherGameAndKeepsItsResult) {
    // A play directory of before, which anyone may enter.
    fs::permissions(".", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    WriteFile(kRecordFile, RecordFileBytes(10, "Петя"));
    GameState state;
    state.recordMoney = 50;
    state.recordName = "Вася";
    state.recordUnsaved = true;
    {
        const Holder stranger(
            [] {
                FlockOrDie(kRecordFile);
                FlockOrDie(".");
            },
            LocksOfAStranger());
        const Holder saving([] { static LockFile held(LockFileName(kRecordFile)); });
        EXPECT_EQ(SaveUnsavedRecord(state).error, EWOULDBLOCK);
        EXPECT_TRUE(state.recordUnsaved);
        EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(10, "Петя"));
        EXPECT_EQ(SaveUnsavedRecordAtEnd(state).error, EWOULDBLOCK);
        EXPECT_TRUE(state.recordUnsaved);
        EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(10, "Петя"));
    }
    state.recordMoney = 60;
    const Holder stranger([] { FlockOrDie(kRecordFile); }, LocksOfAStranger());
    EXPECT_TRUE(SaveUnsavedRecord(state));
    EXPECT_FALSE(state.recordUnsaved);
    EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(60, "Вася"));
}

// A game that holds the best result's lock for a moment is waited for at a settlement, and
// the save is made once it lets go.
TEST_F(LockFileTest, SettlementWaitsAMomentForAnotherGamesSave) {
    WriteFile(kRecordFile, RecordFileBytes(10, "Петя"));
    const BriefHolder other(std::chrono::milliseconds(50), [] { return true; });
    GameState state;
    state.recordMoney = 50;
    state.recordName = "Вася";
    EXPECT_TRUE(SaveRecord(state));
    EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(50, "Вася"));
    EXPECT_TRUE(other.Done());
}

// A slow game that read the best result before this one's end, and saves its lower one
// after a while: whenever it lets go, the end either saved its higher result after that
// game's, or kept it unsaved, but never wrote it for the slow game to put the lower over.
TEST_F(LockFileTest, EndOfGameNeverLetsASlowSaveLowerTheBestResult) {
    WriteFile(kRecordFile, RecordFileBytes(0, ""));
    GameState state;
    state.recordMoney = 500;
    state.recordName = "Вася";
    state.recordUnsaved = true;
    const BriefHolder slow(std::chrono::milliseconds(600), [] {
        return static_cast<bool>(ReplaceFile(kRecordFile, RecordFileBytes(10, "Петя")));
    });
    const SaveOutcome saved = SaveUnsavedRecordAtEnd(state);
    ASSERT_TRUE(slow.Done());
    EXPECT_EQ(state.recordUnsaved, !saved);
    EXPECT_EQ(ReadFile(kRecordFile),
              saved ? RecordFileBytes(500, "Вася") : RecordFileBytes(10, "Петя"));
}

// A best result shared through a link is held off by the lock beside the file it leads to,
// from whichever play directory another game saves it.
TEST_F(LockFileTest, SharedBestResultIsLockedWhereItLies) {
    fs::create_directory("other");
    WriteFile("other/rekord.rek", RecordFileBytes(10, "Петя"));
    fs::create_symlink("other/rekord.rek", kRecordFile);
    GameState state;
    state.recordMoney = 50;
    state.recordName = "Вася";
    {
        const Holder saving([] { static LockFile held(LockFileName("other/rekord.rek")); });
        EXPECT_EQ(SaveRecord(state).error, EWOULDBLOCK);
        EXPECT_EQ(ReadFile("other/rekord.rek"), RecordFileBytes(10, "Петя"));
    }
    EXPECT_TRUE(SaveRecord(state));
    EXPECT_EQ(ReadFile("other/rekord.rek"), RecordFileBytes(50, "Вася"));
    EXPECT_TRUE(fs::is_symlink(kRecordFile));
}

} // namespace
