/*
 * Arranges unusable play directories on the real file system and checks what
 * UnusablePlayDirectoryMessage says of them. A table row first builds its folders, then sets its
 * environment, then asks for the message, in this process or, where ownership matters, in a child
 * that has stopped being root. The rows share one test directory and leave their folders behind,
 * so a row that needs a folder uses a name of its own. Children report through their exit code,
 * because an expectation failed in a child would not count in the parent.
 */
#include "game/PlayDirectoryProblem.h"
#include "tests/support/PlayDir.h"
#include "tests/support/Privilege.h"
#include "tests/support/ScopedEnvironment.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The parts may stand in any order and may overlap; an empty list holds for every message.
bool Holds(const std::string& message, const std::vector<std::string>& parts) {
    for (const std::string& part : parts)
        if (message.find(part) == std::string::npos) return false;
    return true;
}

const std::string kFixed = "Папка игры недоступна!\n\n";

class PlayDirectoryProblemTest : public PlayDirTest {};

struct UnusableCase {
    const char* what;
    std::string dir; // under the test's directory; empty for none
    // Runs as the test's own user, before the environment changes and before a child becomes the
    // stranger, so what it makes is root's in the Stranger rows unless it is given away.
    std::function<void()> arrange;
    // Fragments beyond the heading and the folder line, which the loop puts in front.
    std::vector<std::string> says;
    Environment environment = {};
    // Asked as the stranger, so that root's files are another user's.
    RootOnly needs = RootOnly::Nothing;
};

// A play directory the launcher could not make, use or seed: the game asks the system
// again and tells why, with the path and a remedy that holds for the case; one that can
// be made by now is made as the launcher makes it, for the player alone.
TEST_F(PlayDirectoryProblemTest, UnusablePlayDirectoryTellsWhyAndWhatToDo) {
    // 0777 without 0022 leaves 0755: the stranger can still pass through this directory, but only
    // its owner may write in it, so the rows alone decide who else can.
    fs::permissions(".", fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    const std::string here = fs::current_path().string();
    // The length is given because the bytes start with zeros; taken as a plain C string they would
    // end at once and leave an empty file.
    WriteFile("seed", std::string("\0\0\0\0\1\0\0\0\0", 9));
    const auto open = [](const char* dir, fs::perms mode) {
        fs::create_directories(dir);
        // Set apart from the making, since the umask trims the mode of a new directory but not one
        // set here.
        fs::permissions(dir, mode);
    };
    // lchown changes a link itself and not its target, which the row with links/grokhty relies on:
    // the link becomes the stranger's while roots stays root's. A failed assertion leaves only
    // this lambda, and the test goes on, marked as failed.
    const auto stranger = [](const char* path) {
        ASSERT_EQ(lchown(path, kStranger, kStranger), 0);
    };
    // No row makes the folder gone, so this path leads to no file.
    const std::string noSeed = here + "/gone/rekord.rek";
    const UnusableCase cases[] = {
        {"a file in place of the data directory",
         "a-file/grokhty",
         [] { WriteFile("a-file", "bytes"); },
         {"лежит файл"}},
        {"a name too long", std::string(300, 'd') + "/grokhty", [] {}, {"слишком длинный"}},
        {"a directory that can be made by now",
         "data/grokhty",
         [] {},
         {"Теперь она доступна"},
         {{"GROKHTY_SEED", here + "/seed"}}},
        {"the player's link to his directory",
         "linked/grokhty",
         [] {
             fs::create_directories("linked");
             fs::create_directory("elsewhere");
             // The link holds a full path, the same text the message is expected to show and to
             // use in its mv command.
             fs::create_directory_symlink(fs::current_path() / "elsewhere", "linked/grokhty");
         },
         {"ссылка на " + here + "/elsewhere.\n", "не по ссылке",
          "саму папку:\nrm " + here + "/linked/grokhty\nmv " + here + "/elsewhere " + here +
              "/linked/grokhty"}},
        {"a link that leads nowhere",
         "dangling/grokhty",
         [] {
             fs::create_directories("dangling");
             fs::create_directory_symlink(fs::current_path() / "nowhere", "dangling/grokhty");
         },
         {"ссылка на " + here + "/nowhere.\n", "командой\nrm " + here + "/dangling/grokhty\n"}},
        {"a directory the group may write",
         "group/grokhty",
         [&open] { open("group/grokhty", fs::perms::owner_all | fs::perms::group_all); },
         {"могут писать другие", "chmod go-w " + here + "/group/grokhty\n"}},
        {"a directory anyone may write, as /tmp",
         "anyone/grokhty",
         [&open] { open("anyone/grokhty", fs::perms::all | fs::perms::sticky_bit); },
         {"могут писать другие", "chmod go-w " + here + "/anyone/grokhty\n"}},
        {"no shipped best result",
         "unseeded/grokhty",
         [] { fs::create_directories("unseeded/grokhty"); },
         {"нет файла rekord.rek", "его нет там,", noSeed + "\nПереустановите игру."},
         {{"GROKHTY_SEED", noSeed}}},
        {"no home and no data directory",
         "",
         [] {},
         {"Не задана переменная HOME,", "полный путь"},
         {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}}},
        {"no home and a relative data directory",
         "",
         [] {},
         {"Не задана переменная HOME,", "XDG_DATA_HOME (relative) не полный,\nи игра его не берёт"},
         {{"HOME", std::nullopt}, {"XDG_DATA_HOME", "relative"}}},
        {"a relative home",
         "",
         [] {},
         {"Путь в HOME (home) не полный"},
         {{"HOME", "home"}, {"XDG_DATA_HOME", std::nullopt}}},
        {"root's directory open to all in a shared one",
         "shared/grokhty",
         [&open] {
             open("shared", fs::perms::all | fs::perms::sticky_bit);
             open("shared/grokhty", fs::perms::all);
         },
         {"принадлежит пользователю root,", "XDG_DATA_HOME другую папку"},
         {},
         RootOnly::Stranger},
        {"root's directory in the player's data directory",
         "his/grokhty",
         [&open, &stranger] {
             // Made first and by root; then only the parent is given away. The player therefore
             // owns the folder that holds grokhty and can rename it, as the expected mv asks,
             // though grokhty is not his.
             open("his/grokhty", fs::perms::owner_all);
             stranger("his");
         },
         {"принадлежит пользователю root,",
          "сделает себе новую:\nmv " + here + "/his/grokhty " + here + "/his/grokhty.чужая"},
         {},
         RootOnly::Stranger},
        {"a shipped best result the player may not read",
         "own/grokhty",
         [&stranger, here] {
             // Both folders become the stranger's, so nothing is wrong with the play directory
             // itself and the unreadable seed is the one thing left to report.
             fs::create_directories("own/grokhty");
             stranger("own");
             stranger("own/grokhty");
             WriteFile("secret", "bytes");
             fs::permissions("secret", fs::perms::owner_read | fs::perms::owner_write);
         },
         {"нет файла rekord.rek", "его не прочесть там,", here + "/secret\nПереустановите"},
         {{"GROKHTY_SEED", here + "/secret"}},
         RootOnly::Stranger},
        {"the player's link to root's directory",
         "links/grokhty",
         [&stranger] {
             fs::create_directories("links");
             fs::create_directory("roots");
             fs::create_directory_symlink(fs::current_path() / "roots", "links/grokhty");
             stranger("links");
             stranger("links/grokhty");
         },
         {"ссылка на " + here + "/roots.\n",
          "Уберите её командой\nrm " + here + "/links/grokhty\n"},
         {},
         RootOnly::Stranger},
        {"root's link in a shared directory",
         "linked-shared/grokhty",
         [&open] {
             // In a sticky folder an entry can be removed only by its owner, the folder's owner or
             // root, so the stranger cannot be told to remove this link himself.
             open("linked-shared", fs::perms::all | fs::perms::sticky_bit);
             fs::create_directory_symlink(fs::current_path(), "linked-shared/grokhty");
         },
         {"ссылка на " + here + ",\nи положил её пользователь root", "только её владелец"},
         {},
         RootOnly::Stranger},
    };
    for (const auto& c : cases) {
        if (!May(c.needs)) {
            SkipRow(c.what, c.needs);
            continue;
        }
        SCOPED_TRACE(c.what);
        c.arrange();
        // An empty dir stays empty instead of turning into the test's directory with a slash after
        // it.
        const std::string dir = c.dir.empty() ? "" : here + "/" + c.dir;
        const ScopedEnvironment environment(c.environment);
        const std::vector<std::string> says = [&] {
            auto parts = c.says;
            // Goes in front because says.front() is also what the message must start with. For
            // group/grokhty that is the heading and the line with the full path of group/grokhty;
            // with no directory it is the heading alone.
            parts.insert(parts.begin(), dir.empty() ? kFixed : kFixed + "Папка: " + dir + "\n");
            return parts;
        }();
        if (c.needs == RootOnly::Nothing) {
            const std::string message = UnusablePlayDirectoryMessage(dir);
            EXPECT_TRUE(message.starts_with(says.front())) << message;
            EXPECT_TRUE(Holds(message, says)) << message;
            continue;
        }
        // The change of user stays in the death test's child, so later rows still start as root.
        // The child ends with 0 for the right message, 1 for a wrong one and 2 if it could not
        // become the stranger.
        EXPECT_EXIT(
            {
                if (!BecomeStranger()) std::exit(2);
                const std::string message = UnusablePlayDirectoryMessage(dir);
                std::cerr << message;
                std::exit(message.starts_with(says.front()) && Holds(message, says) ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
    // The row for data/grokhty arranges nothing, so the directory exists only because the message
    // was asked for; owner_all is 0700.
    EXPECT_EQ(fs::status("data/grokhty").permissions(), fs::perms::owner_all);
    // Asking whether a file can be written there leaves none behind.
    EXPECT_TRUE(fs::is_empty("data/grokhty"));
    // Reached through linked/grokhty, so a trial file written by way of the link would show up
    // here.
    EXPECT_TRUE(fs::is_empty("elsewhere"));
}

// Root may write anywhere, so the refusal is asked for as the stranger, or as the plain
// user the tests run as. The directory that refused the player is the one the chmod opens.
TEST_F(PlayDirectoryProblemTest, UnusablePlayDirectoryOpensTheDirectoryThatRefused) {
    fs::permissions(".", fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    const std::string here = fs::current_path().string();
    fs::create_directory("shut");
    // Mode 0505: the owner and the stranger can read and enter the folder, but neither may make
    // anything in it.
    fs::permissions("shut", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // Neither data nor grokhty exists below shut, so the command must name shut and not the
    // directory asked about. The expected text is a regular expression, hence the escaped plus.
    EXPECT_EXIT(
        {
            if (May(RootOnly::Stranger) && !BecomeStranger()) std::exit(2);
            std::cerr << UnusablePlayDirectoryMessage(here + "/shut/data/grokhty");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "\nкомандой chmod u\\+rwx " + here + "/shut\n");
    fs::permissions("shut", fs::perms::owner_all);
}

// A disk full at the first start: the directory was made, the best result could not be put
// in. A tmpfs of one page, filled, in a mount namespace of a child of its own, which only
// root may make.
TEST_F(PlayDirectoryProblemTest, UnseededPlayDirectoryOnAFullDiskSaysSo) {
    const std::string here = fs::current_path().string();
    // Lies outside the small disk, so it can still be read when that disk is full and only the
    // writing fails.
    WriteFile("seed", std::string("\0\0\0\0\1\0\0\0\0", 9));
    fs::create_directory("disk");
    // unshare changes the calling process for good; in a child, the namespace and its mount go
    // away when the child ends.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The order matters: the mounts are made private before the tmpfs is added, or it could
        // spread to the namespace the parent lives in. Any failure here ends in 77, which the
        // parent turns into a skip.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "disk", "tmpfs", 0, "size=4k,mode=0755") != 0)
            _exit(77);
        // Made before the disk is filled, so that the directory is there and only the file inside
        // it lacks room.
        fs::create_directory("disk/grokhty");
        std::FILE* filler = std::fopen("disk/filler", "wb");
        // Flushing after every byte sends it to the disk at once, so the loop stops at the first
        // byte that does not fit. With pages of 4096 bytes that is byte 4097.
        while (filler && std::fputc(0, filler) != EOF && std::fflush(filler) == 0) {
        }
        if (filler) std::fclose(filler);
        setenv("GROKHTY_SEED", (here + "/seed").c_str(), 1);
        const std::string message = UnusablePlayDirectoryMessage(here + "/disk/grokhty");
        const bool told =
            Holds(message, {kFixed + "Папка: " + here + "/disk/grokhty\n", "нет файла rekord.rek",
                            "не осталось места", "Освободите место"});
        if (!told) std::cerr << message << "\n";
        if (!fs::is_empty("disk/grokhty")) std::cerr << "a file was left on the full disk\n";
        // _exit skips the exit handlers and the buffered output copied from the parent by fork.
        _exit(told && fs::is_empty("disk/grokhty") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself, so this comes before both
    // readings of it.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "only root may mount a tmpfs of its own";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
