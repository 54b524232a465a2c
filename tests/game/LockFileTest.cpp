#include "game/LockFile.h"
#include "game/Constants.h"
#include "game/PlayerClaim.h"
#include "game/SaveFiles.h"
#include "game/SaveLock.h"
#include "tests/game/NextFlock.h"
#include "tests/support/Pidfd.h"
#include "tests/support/PlayDir.h"
#include "tests/support/Privilege.h"
#include "tests/support/RuntimeDir.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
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
            const SaveLock held(kRecordFile);
            const char byte = 'y';
            if (held.Outcome() != SaveLock::State::Held || write(holding[1], &byte, 1) != 1)
                _exit(2);
            std::this_thread::sleep_for(hold);
            _exit(underLock() ? 0 : 1);
        }
        close(holding[1]);
        char byte = 0;
        EXPECT_EQ(read(holding[0], &byte, 1), 1) << "the other game did not get its lock";
        close(holding[0]);
    }
    ~BriefHolder() {
        if (pid_ < 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    BriefHolder(const BriefHolder&) = delete;
    BriefHolder& operator=(const BriefHolder&) = delete;
    pid_t Pid() const { return pid_; }
    // Waits for it to end: whether it held the lock and did its work.
    bool Done() {
        int status = 0;
        const bool done =
            waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        pid_ = -1;
        return done;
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

// What another user can do from outside, and what lies under the old lock's name beside the
// file, in a folder anyone may write: the player's own lock keeps his second window off him
// all the same, and what lies there stays as it was; never a refusal.
TEST_F(LockFileTest, NoStrangerNorFailureRefusesThePlayer) {
    const RuntimeDir runtime;
    fs::permissions(".", fs::perms::all); // as a shared directory is: anyone may write
    const std::string lockName = ".Вася.dat.grokhty-lock";
    const std::string longName = std::string(250, 'x') + ".dat";
    const auto guarded = [](const std::string& file) {
        return [file](const PlayerClaim& claim) {
            return !claim.Unguarded() && PlayerClaim(file).TakenElsewhere();
        };
    };
    const struct {
        const char* what;
        std::string file;
        std::function<void()> arrange;
        std::function<bool(const PlayerClaim&)> expected;
        RootOnly needs = RootOnly::Nothing; // to set the row up
    } cases[] = {
        {"another user's file under the old lock's name", "Вася.dat",
         [&] {
             WriteFile(lockName, "");
             ASSERT_EQ(chown(lockName.c_str(), kStranger, kStranger), 0);
         },
         [&](const PlayerClaim& claim) {
             struct stat kept = {};
             return guarded("Вася.dat")(claim) && stat(lockName.c_str(), &kept) == 0 &&
                    kept.st_uid == kStranger;
         },
         RootOnly::Stranger},
        {"a link under the old lock's name, to a file it must not touch", "Вася.dat",
         [&] {
             WriteFile("target", "kept");
             fs::create_symlink("target", lockName);
         },
         [&](const PlayerClaim& claim) {
             return guarded("Вася.dat")(claim) && ReadFile("target") == "kept";
         }},
        {"a link to nowhere under the old lock's name, which no claim follows", "Вася.dat",
         [&] { fs::create_symlink("nowhere", lockName); },
         [&](const PlayerClaim& claim) {
             return guarded("Вася.dat")(claim) && !fs::exists("nowhere");
         }},
        {"a directory under the old lock's name", "Вася.dat",
         [&] { fs::create_directories(lockName + "/inside"); }, guarded("Вася.dat")},
        {"a name too long for any lock file", longName, [] {},
         [](const PlayerClaim& claim) { return claim.Unguarded(); }},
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

// The private folder for the locks is the runtime directory's only where that one is this
// user's alone as XDG's base directory rules have it, and so is the folder made there;
// anything else is no private folder, and a lock is taken beside the file or not at all.
TEST_F(LockFileTest, PrivateLockFolderIsThePlayersAloneOrNone) {
    const fs::path here = fs::current_path();
    const struct {
        const char* what;
        std::function<std::string()> arrange; // gives XDG_RUNTIME_DIR
        bool usable;
        RootOnly needs = RootOnly::Nothing;
    } cases[] = {
        {"the player's own, mode 0700", [&] { return (here / "run").string(); }, true},
        {"a relative path",
         [] {
             fs::current_path("run/..");
             return std::string("run");
         },
         false},
        {"a link to the player's own",
         [&] {
             fs::create_directory_symlink("run", "link");
             return (here / "link").string();
         },
         false},
        {"one others may enter",
         [&] {
             fs::permissions("run",
                             fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
             return (here / "run").string();
         },
         false},
        {"another user's",
         [&] {
             EXPECT_EQ(chown("run", kStranger, kStranger), 0);
             return (here / "run").string();
         },
         false, RootOnly::Stranger},
        {"its grokhty folder a link",
         [&] {
             fs::create_directory("elsewhere");
             fs::create_directory_symlink(here / "elsewhere", "run/grokhty");
             return (here / "run").string();
         },
         false},
        {"its grokhty folder open to others",
         [&] {
             fs::create_directory("run/grokhty");
             fs::permissions("run/grokhty", fs::perms::all);
             return (here / "run").string();
         },
         false},
        {"its grokhty folder another user's",
         [&] {
             fs::create_directory("run/grokhty");
             EXPECT_EQ(chown("run/grokhty", kStranger, kStranger), 0);
             return (here / "run").string();
         },
         false, RootOnly::Stranger},
        {"a file", [&] { return (here / "run" / "file").string(); }, false},
    };
    const RuntimeDir restored = RuntimeDir::Without();
    for (const auto& c : cases) {
        if (!May(c.needs)) {
            SkipRow(c.what, c.needs);
            continue;
        }
        SCOPED_TRACE(c.what);
        fs::create_directory("run");
        fs::permissions("run", fs::perms::owner_all);
        WriteFile("run/file", "");
        setenv("XDG_RUNTIME_DIR", c.arrange().c_str(), 1);
        const std::optional<std::string> folder = PrivateLockDirectory();
        fs::current_path(here);
        EXPECT_EQ(folder.has_value(), c.usable) << folder.value_or("");
        if (c.usable) {
            struct stat made = {};
            ASSERT_EQ(lstat(folder->c_str(), &made), 0);
            EXPECT_TRUE(S_ISDIR(made.st_mode));
            EXPECT_EQ(made.st_mode & 07777, 0700u);
        }
        for (const char* made : {"run", "link", "elsewhere"})
            fs::remove_all(made);
    }
}

// No name reaches outside the private folder, and each file has a lock of its own there.
TEST_F(LockFileTest, PrivateLockNamesStayInTheirFolder) {
    const std::string names[] = {"rekord.rek", "Вася.dat", "../x.dat", "a/b", "..", "a%2Fb"};
    std::set<std::string> seen;
    for (const std::string& name : names) {
        const std::string lock = PrivateLockName(1, 2, name);
        SCOPED_TRACE(name + " -> " + lock);
        EXPECT_EQ(lock.find('/'), std::string::npos);
        EXPECT_TRUE(lock.starts_with("1-2-"));
        EXPECT_TRUE(seen.insert(lock).second) << "two files share a lock";
    }
    EXPECT_NE(PrivateLockName(1, 2, "rekord.rek"), PrivateLockName(1, 3, "rekord.rek"));
    EXPECT_NE(PrivateLockName(1, 2, "rekord.rek"), PrivateLockName(4, 2, "rekord.rek"));
}

// In a shared directory with the sticky bit, a file another user put under the claim's
// name cannot be removed: the player plays, and is to be told why he is unguarded.
TEST_F(LockFileTest, StrangersFileThatStaysLeavesThePlayerUnguardedNotRefused) {
    if (!May(RootOnly::Stranger)) GTEST_SKIP() << WithoutRoot(RootOnly::Stranger);
    const RuntimeDir none = RuntimeDir::Without();
    fs::permissions(".", fs::perms::all | fs::perms::sticky_bit);
    WriteFile(".Вася.dat.grokhty-lock", "");
    const int status = AsStranger([] {
        const PlayerClaim claim("Вася.dat");
        return claim.TakenElsewhere() ? 1 : claim.Unguarded() ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "1: refused, 2: not told, -1: no other user here";
    EXPECT_TRUE(fs::exists(".Вася.dat.grokhty-lock"));
}

// On a file system that shows every file as the player's (exFAT mounted for all users), a
// lock file left behind can be locked by another user: that is no second window of the
// player's, who plays all the same. With his private folder for locks, his games still keep
// each other off, and the best result is saved; without it, nothing guards, the player is to
// be told so, and the best result is kept, never written unguarded.
TEST_F(LockFileTest, AnotherUsersLockOnTheFileIsNoGameOfThePlayers) {
    if (!May(RootOnly::Stranger)) GTEST_SKIP() << WithoutRoot(RootOnly::Stranger);
    fs::permissions(".", fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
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
    for (const bool privateFolder : {true, false}) {
        SCOPED_TRACE(privateFolder ? "with a private folder" : "without one");
        const RuntimeDir runtime = privateFolder ? RuntimeDir() : RuntimeDir::Without();
        WriteFile(kRecordFile, RecordFileBytes(10, "Петя"));
        const PlayerClaim claim("Вася.dat");
        EXPECT_FALSE(claim.TakenElsewhere());
        EXPECT_EQ(claim.Unguarded(), !privateFolder);
        EXPECT_EQ(PlayerClaim("Вася.dat").TakenElsewhere(), privateFolder);
        if (!privateFolder) {
            EXPECT_EQ(claim.Lock().Why(), NoLock::StrangersHold);
        }
        GameState state;
        state.recordMoney = 50;
        state.recordName = "Вася";
        state.recordUnsaved = true;
        const SaveOutcome saved = SaveUnsavedRecord(state);
        EXPECT_EQ(saved.error, privateFolder ? 0 : kNoSaveLock);
        EXPECT_EQ(state.recordUnsaved, !privateFolder);
        EXPECT_EQ(ReadFile(kRecordFile),
                  privateFolder ? RecordFileBytes(50, "Вася") : RecordFileBytes(10, "Петя"));
    }
}

// A game started with a private runtime folder and one started without (from su, or a
// session that sets none) hold off each other through the lock beside the file, where only
// the player may write the folder; where others may, the one without takes no lock at all,
// and so never saves past the other.
TEST_F(LockFileTest, GamesWithAndWithoutARuntimeFolderMeet) {
    const struct {
        const char* label;
        bool shared;
        bool firstPrivate;
        SaveLock::State second;
    } cases[] = {
        {"own folder, the first with a runtime folder", false, true, SaveLock::State::Busy},
        {"own folder, the first without one", false, false, SaveLock::State::Busy},
        {"shared folder, the first with a runtime folder", true, true, SaveLock::State::Unguarded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::permissions(".",
                        c.shared ? fs::perms::all | fs::perms::sticky_bit : fs::perms::owner_all);
        WriteFile(kRecordFile, RecordFileBytes(10, "Петя"));
        const RuntimeDir firstRuntime = c.firstPrivate ? RuntimeDir() : RuntimeDir::Without();
        std::optional<SaveLock> first(std::in_place, kRecordFile);
        ASSERT_EQ(first->Outcome(), SaveLock::State::Held);
        // The second game: with a runtime folder where the first had none, and the other way.
        const RuntimeDir secondRuntime = c.firstPrivate ? RuntimeDir::Without() : RuntimeDir();
        EXPECT_EQ(SaveLock(kRecordFile).Outcome(), c.second);
        first.reset();
        EXPECT_NE(SaveLock(kRecordFile).Outcome(), SaveLock::State::Busy);
    }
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
    // The other game, started with no runtime directory, locks beside the file alone.
    const RuntimeDir runtime;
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
        EXPECT_EQ(SaveUnsavedRecordAtEnd(state, WaitingFor(std::chrono::milliseconds(50))).error,
                  EWOULDBLOCK);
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
    BriefHolder other(std::chrono::milliseconds(50), [] { return true; });
    GameState state;
    state.recordMoney = 50;
    state.recordName = "Вася";
    EXPECT_TRUE(SaveRecord(state));
    EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(50, "Вася"));
    EXPECT_TRUE(other.Done());
}

// A slow game that read the best result before this one's end, and saves its lower one
// after a while: the end waits for that save however long it takes, then writes its higher
// result, which the slow game's can no longer bring down.
TEST_F(LockFileTest, EndOfGameWritesTheBestResultOnceAnotherGamesSaveEnds) {
    WriteFile(kRecordFile, RecordFileBytes(0, ""));
    GameState state;
    state.recordMoney = 500;
    state.recordName = "Вася";
    state.recordUnsaved = true;
    BriefHolder slow(std::chrono::milliseconds(600), [] {
        return static_cast<bool>(ReplaceFile(kRecordFile, RecordFileBytes(10, "Петя")));
    });
    int moments = 0;
    const SaveOutcome saved = SaveUnsavedRecordAtEnd(state, [&moments] {
        ++moments;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    });
    ASSERT_TRUE(slow.Done());
    EXPECT_TRUE(saved) << "error " << saved.error;
    EXPECT_GT(moments, 0) << "the other game's save was not waited for";
    EXPECT_FALSE(state.recordUnsaved);
    EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(500, "Вася"));
}

// Another game stopped in the middle of its save (SIGSTOP) keeps its lock, and the end waits
// for it: once that game goes on and ends its save, or is killed, the kernel lets the lock go
// and the end writes its result after, never before.
TEST_F(LockFileTest, EndOfGameWaitsOutAStoppedSaveAndTakesTheLockOnceFree) {
    const struct {
        const char* label;
        int signal;
    } cases[] = {{"continued", SIGCONT}, {"killed", SIGKILL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile(kRecordFile, RecordFileBytes(0, ""));
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        std::optional<BriefHolder> stopped(std::in_place, std::chrono::milliseconds(0), [&go] {
            char byte = 0;
            return read(go[0], &byte, 1) == 1 &&
                   ReplaceFile(kRecordFile, RecordFileBytes(10, "Петя"));
        });
        const pid_t holder = stopped->Pid();
        ASSERT_EQ(kill(holder, SIGSTOP), 0);
        int status = 0;
        ASSERT_EQ(waitpid(holder, &status, WUNTRACED), holder);
        ASSERT_TRUE(WIFSTOPPED(status));
        ASSERT_EQ(write(go[1], "y", 1), 1); // it goes on with its save only once woken
        GameState state;
        state.recordMoney = 500;
        state.recordName = "Вася";
        state.recordUnsaved = true;
        int moments = 0;
        const SaveOutcome saved = SaveUnsavedRecordAtEnd(state, [&] {
            // A few moments while it is stopped, then it is woken or killed.
            if (++moments == 20) kill(holder, c.signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return true;
        });
        EXPECT_TRUE(saved) << "error " << saved.error;
        EXPECT_GE(moments, 20) << "the end gave up while the other game was stopped";
        if (moments < 20) kill(holder, c.signal);
        EXPECT_EQ(ReadFile(kRecordFile), RecordFileBytes(500, "Вася"));
        // Woken, it made its save before the end's; killed, it made none.
        EXPECT_EQ(stopped->Done(), c.signal == SIGCONT);
        close(go[0]);
        close(go[1]);
    }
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
