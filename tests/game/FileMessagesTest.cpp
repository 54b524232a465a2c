#include "game/FileMessages.h"
#include "game/AtomicFile.h"
#include "game/Messages.h"
#include "game/PlayDirectory.h"
#include "tests/support/PlayDir.h"
#include "tests/support/Privilege.h"
#include "tests/support/ScopedEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Only filler to write; no expectation looks at it.
const std::string kSomeBytes = "bytes";

// The launcher's play directory is found through XDG_DATA_HOME; each case points it at a
// directory of its own, and the test puts it back.
class FileMessagesTest : public PlayDirTest {
protected:
    void SetUp() override {
        // The base class goes first, because data is made in whatever directory is current after
        // it.
        PlayDirTest::SetUp();
        const char* data = std::getenv("XDG_DATA_HOME");
        // Copied, since the setenv below may overwrite the text getenv points to.
        if (data) saved_ = data;
        fs::create_directory("data");
        // An absolute path, so it names the same directory even after a test changes into another
        // one.
        setenv("XDG_DATA_HOME", (fs::current_path() / "data").c_str(), 1);
    }
    void TearDown() override {
        // A variable that was not set is removed again, not left behind as an empty one.
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        PlayDirTest::TearDown();
    }

private:
    // Empty when the variable was not set at all, which differs from set to an empty text.
    std::optional<std::string> saved_;
};

// Each message keeps its fixed line first, then tells where the file is and what to do.
TEST_F(FileMessagesTest, SayWhereTheFileIsAndWhatToDo) {
    const std::string here = fs::current_path().string();
    // The first two cases both lack the file and differ only in the link: data/grokhty leading
    // back here makes this directory the play directory. The message then says that the file is
    // missing, not that the game runs in the wrong place.
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::function<std::string()> message;
        std::string fixed;
        std::vector<std::string> says;
    } cases[] = {
        {"no best result outside the play directory",
         [] {},
         CannotOpenRecordMessage,
         "Не могу открыть файл с лучшим результатом!",
         {"Файл: " + here + "/rekord.rek", "не в своей папке", "grokhty-launch"}},
        {"no best result in the play directory",
         [here] { fs::create_directory_symlink(here, "data/grokhty"); },
         CannotOpenRecordMessage,
         "Не могу открыть файл с лучшим результатом!",
         {"Файл: " + here + "/rekord.rek", "Файла нет", "grokhty-launch"}},
        {"a pipe as the best result",
         [] { mkfifo("rekord.rek", 0644); },
         CannotOpenRecordMessage,
         "Не могу открыть файл с лучшим результатом!",
         {"Файл: " + here + "/rekord.rek", "особый файл", "начнётся с пустого"}},
        {"a directory as the best result",
         [] { fs::create_directory("rekord.rek"); },
         CannotOpenRecordMessage,
         "Не могу открыть файл с лучшим результатом!",
         {"Файл: " + here + "/rekord.rek", "папка"}},
        {"a link to nothing as the best result",
         [] { fs::create_symlink("nowhere", "rekord.rek"); },
         CannotOpenRecordMessage,
         "Не могу открыть файл с лучшим результатом!",
         {"Файл: " + here + "/rekord.rek", "особый файл"}},
        {"a damaged best result",
         [] {},
         DamagedRecordMessage,
         "Файл с лучшим результатом повреждён!",
         {"Файл: " + here + "/rekord.rek", "удалить", "начнётся с пустого"}},
        {"a damaged player file",
         [] {},
         [] { return DamagedPlayerMessage("Вася", "Вася.dat"); },
         "Файл игрока повреждён!",
         {"Игрок: Вася\nФайл: " + here + "/Вася.dat", "удалить", "«Новый игрок»"}},
        {"a directory as a player file",
         [] { fs::create_directory("Вася.dat"); },
         [] { return PlayerNotFoundMessage("Вася", "Вася.dat"); },
         "Не могу найти игрока с именем - Вася !",
         {"Файл: " + here + "/Вася.dat", "папка"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const std::string message = c.message();
        // The two line ends demand a blank line right after the fixed text, so nothing may be
        // added to that line.
        EXPECT_TRUE(message.starts_with(c.fixed + "\n\n")) << message;
        for (const std::string& part : c.says)
            EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
        // remove_all takes a pipe, a directory or a dangling link alike and does not mind a
        // missing path, so one cleanup serves all cases.
        fs::remove_all("rekord.rek");
        fs::remove_all("Вася.dat");
        // Removes the link itself without following it, so the test's own directory stays.
        fs::remove_all("data/grokhty");
    }
}

// Root may write any file, so the message is asked for as an unprivileged user, in a child
// process that prints it.
void PrintAsPlayer(const std::function<std::string()>& message) {
    if (May(RootOnly::Stranger) && !BecomeStranger()) std::exit(2);
    std::cerr << message();
    std::exit(0);
}

TEST_F(FileMessagesTest, FailedSaveTellsWhatThePlayerMayNotWrite) {
    fs::permissions(".", fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    WriteFile("p.dat", kSomeBytes);
    fs::permissions("p.dat",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string here = fs::current_path().string();
    EXPECT_EXIT(PrintAsPlayer(
                    [] { return CannotSaveMessage("Файл не удается создать!", "p.dat", EACCES); }),
                testing::ExitedWithCode(0),
                "^Файл не удается создать!\n\nФайл: " + here +
                    "/p\\.dat\nИгре не дано право менять этот файл\\.\n.*chmod u\\+w");
    // The directory is root's; where the tests may not leave it, it is the player's own.
    if (May(RootOnly::Stranger)) {
        EXPECT_EXIT(PrintAsPlayer([] {
                        return CannotSaveMessage("Файл не удается создать!", "q.dat", EACCES);
                    }),
                    testing::ExitedWithCode(0),
                    "^Файл не удается создать!\n\nФайл: " + here +
                        "/q\\.dat\nИгре не дано право писать в эту папку:\nона принадлежит другому "
                        "пользователю\\.\nИграйте в своей папке");
    }
    // A directory of the player's own that he shut, as with mode 000.
    fs::create_directory("shut");
    if (May(RootOnly::Stranger)) {
        ASSERT_EQ(chown("shut", kStranger, kStranger), 0);
    }
    fs::permissions("shut", fs::perms::none);
    EXPECT_EXIT(PrintAsPlayer([] {
                    return CannotSaveMessage("Файл не удается создать!", "shut/q.dat", EACCES);
                }),
                testing::ExitedWithCode(0),
                "\nИгре не дано право писать в эту папку\\.\nРазрешите запись командой\nchmod "
                "u\\+rwx " +
                    here + "/shut\nи игра сохранит");
    fs::permissions("shut", fs::perms::owner_all);
}

// Marks a file as locked against changes, as chattr +i does, or lifts the mark.
void SetImmutable(const char* path, bool immutable) {
    // Opened for reading only, because a file already marked immutable refuses to be opened for
    // writing, and the mark could then not be lifted.
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    int flags = 0;
    // The flags are read first and a single bit is changed, so the file's other attributes
    // survive.
    ASSERT_EQ(ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Needs root's rights and a file system that knows the flag. EXPECT rather than ASSERT, so
    // that close still runs after a failure.
    EXPECT_EQ(ioctl(fd, FS_IOC_SETFLAGS, &flags), 0) << "the test directory takes no chattr +i";
    close(fd);
}

// Whatever stopped a save, the message keeps the fixed line first and tells where the file
// is, what went wrong and what to do. The saves run for real where this machine can make
// them fail; the rest take the errno the system gives in that case.
TEST_F(FileMessagesTest, EverySaveFailureSaysWhereAndWhatToDo) {
    const std::string here = fs::current_path().string();
    const std::string fixed = "Файл не удается создать!";
    const auto saved = [](const char* file) { return ReplaceFile(file, kSomeBytes).error; };
    const struct {
        const char* what;
        const char* file;
        std::function<int()> fail; // gives the errno
        std::vector<std::string> says;
        RootOnly needs = RootOnly::Nothing; // to set the row up
    } cases[] = {
        {"a full disk", "p.dat", [] { return ENOSPC; }, {"не осталось места", "Освободите место"}},
        {"a used up quota", "p.dat", [] { return EDQUOT; }, {"квота", "Освободите место"}},
        {"a directory in place of the file",
         "d.dat",
         [&saved] {
             fs::create_directories("d.dat/inside");
             return saved("d.dat");
         },
         {"лежит папка или особый файл", "Уберите его оттуда"}},
        {"a name the file system refuses",
         "a:b.dat",
         [] { return EINVAL; },
         {"не принимает такое имя", "другое имя"}},
        {"a name too long for it",
         "a.dat",
         [] { return ENAMETOOLONG; },
         {"не принимает такое имя"}},
        {"a name it cannot spell", "a.dat", [] { return EILSEQ; }, {"не принимает такое имя"}},
        {"a file locked against changes",
         "p.dat",
         [&saved] {
             WriteFile("p.dat", kSomeBytes);
             SetImmutable("p.dat", true);
             return saved("p.dat");
         },
         {"Файл защищён от изменений", "командой\nchattr -i " + here + "/p.dat\nи игра"},
         RootOnly::ImmutableFlag},
        {"another user's link",
         "p.dat",
         [&saved] {
             WriteFile("kept", kSomeBytes);
             fs::create_symlink("kept", "p.dat");
             EXPECT_EQ(lchown("p.dat", kStranger, kStranger), 0);
             return saved("p.dat");
         },
         {"ссылка другого пользователя", "Удалите её"},
         RootOnly::Stranger},
        {"another user's file in a shared directory",
         "shared/p.dat",
         [] {
             fs::create_directory("shared");
             fs::permissions("shared", fs::perms::all | fs::perms::sticky_bit);
             WriteFile("shared/p.dat", kSomeBytes);
             EXPECT_EQ(lchown("shared/p.dat", kStranger, kStranger), 0);
             return EPERM;
         },
         {"принадлежит другому пользователю", "Играйте в своей папке"},
         RootOnly::Stranger},
        {"a refusal of no known cause",
         "p.dat",
         [] {
             WriteFile("p.dat", kSomeBytes);
             return EPERM;
         },
         {"не даёт менять этот файл", "попробует снова"}},
        {"a disk gone from under the game",
         "p.dat",
         [] { return ENOTCONN; },
         {"отключён или недоступен", "Подключите его снова"}},
        {"a read-only file system",
         "p.dat",
         [] { return EROFS; },
         {"только для чтения", "Подключите его для записи"}},
        {"a failing disk", "p.dat", [] { return EIO; }, {"ошибка ввода-вывода", "Проверьте диск"}},
        {"anything else",
         "p.dat",
         [] { return EMLINK; },
         {"Записать файл не удалось (системная ошибка: ", "попробует снова"}},
    };
    for (const auto& c : cases) {
        if (!May(c.needs)) {
            SkipRow(c.what, c.needs);
            continue;
        }
        SCOPED_TRACE(c.what);
        const int error = c.fail();
        const std::string message = CannotSaveMessage(fixed, c.file, error);
        EXPECT_EQ(message.substr(0, fixed.size() + 2), fixed + "\n\n");
        EXPECT_NE(message.find("Файл: " + here + "/" + c.file + "\n"), std::string::npos)
            << message;
        for (const std::string& part : c.says)
            EXPECT_NE(message.find(part), std::string::npos) << message;
        // A registration is never tried again: where a throw's save waits for the next
        // throw, the new player is registered again by the player.
        const std::string registration = CannotRegisterMessage(c.file, error);
        EXPECT_EQ(registration.substr(0, fixed.size() + 2), fixed + "\n\n");
        EXPECT_EQ(registration.find("следующий раз"), std::string::npos) << registration;
        if (message.find("следующий раз") != std::string::npos) {
            EXPECT_TRUE(registration.ends_with("арегистрируйтесь снова.")) << registration;
        }
        for (const std::string& part : c.says) {
            const bool gameRetries = part.find("игра") != std::string::npos ||
                                     part.find("попробует") != std::string::npos;
            if (!gameRetries) {
                EXPECT_NE(registration.find(part), std::string::npos) << registration;
            }
        }
        if (fs::is_regular_file(fs::symlink_status("p.dat"))) SetImmutable("p.dat", false);
        fs::remove_all(c.file);
        fs::remove("kept");
        fs::remove_all("shared");
    }
}

// A play directory removed under the running game is told by the path it had, and no
// exception comes of the path that can no longer be found.
TEST_F(FileMessagesTest, LostPlayDirectoryIsToldByThePathItHad) {
    const fs::path play = fs::current_path() / "play";
    fs::create_directory(play);
    fs::current_path(play);
    RememberPlayDirectory();
    fs::remove(play);
    const int error = ReplaceFile("p.dat", kSomeBytes).error;
    EXPECT_EQ(error, ENOENT);
    std::string message;
    EXPECT_NO_THROW(message = CannotSaveMessage("Файл не удается создать!", "p.dat", error));
    EXPECT_EQ(message, "Файл не удается создать!\n\nФайл: " + (play / "p.dat").string() +
                           "\nПапки игры нет на месте: её удалили, переименовали\nили "
                           "отключили её диск. Верните её на место,\nи игра сохранит его в "
                           "следующий раз.");
    EXPECT_EQ(CannotRegisterMessage("p.dat", error),
              "Файл не удается создать!\n\nФайл: " + (play / "p.dat").string() +
                  "\nПапки игры нет на месте: её удалили, переименовали\nили "
                  "отключили её диск. Верните её на место,\nи зарегистрируйтесь снова.");
    fs::current_path(play.parent_path());
}

// Another directory at the removed one's path, made anew or a link to elsewhere, is never
// moved into: the save fails, and the message says why the game does not write there.
TEST_F(FileMessagesTest, DirectoryInTheRemovedOnesPlaceIsNotPlayedIn) {
    const fs::path play = fs::current_path() / "play";
    fs::create_directories("elsewhere");
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to another directory" : "a directory made anew");
        fs::create_directory(play);
        fs::current_path(play);
        RememberPlayDirectory();
        fs::remove(play);
        if (link)
            fs::create_directory_symlink(play.parent_path() / "elsewhere", play);
        else
            fs::create_directory(play);
        ReturnToPlayDirectory();
        EXPECT_TRUE(PlayDirectoryReplaced());
        const int error = ReplaceFile("p.dat", kSomeBytes).error;
        EXPECT_EQ(error, ENOENT);
        EXPECT_NE(CannotSaveMessage("Файл не удается создать!", "p.dat", error)
                      .find("на её месте теперь другая.\nВ неё эта игра не пишет"),
                  std::string::npos);
        fs::current_path(play.parent_path());
        EXPECT_TRUE(fs::is_empty("elsewhere"));
        fs::remove(play);
    }
}

// Renamed, the play directory plays on under its new name; the game tells both names, and
// once it is back, it is not lost any more.
TEST_F(FileMessagesTest, MovedPlayDirectoryIsToldByBothItsNames) {
    const fs::path play = fs::current_path() / "play";
    fs::create_directory(play);
    fs::current_path(play);
    RememberPlayDirectory();
    EXPECT_FALSE(PlayDirectoryLost());
    fs::rename(play, play.string() + ".moved");
    EXPECT_TRUE(PlayDirectoryLost());
    EXPECT_EQ(MovedDirectoryMessage(), "Папка игры переехала!\n\nБыла: " + play.string() +
                                           "\nТеперь: " + play.string() +
                                           ".moved\nИгра сохраняет всё в неё, но grokhty-launch\n"
                                           "ищет её на прежнем месте. Верните ей прежнее имя.");
    // A new directory at the old path is not the one the game plays in.
    fs::create_directory(play);
    EXPECT_TRUE(PlayDirectoryLost());
    fs::remove(play);
    fs::rename(play.string() + ".moved", play);
    EXPECT_FALSE(PlayDirectoryLost());
    fs::current_path(play.parent_path());
}

// The player who plays unguarded hears why, where the stranger's file lies, and what to do.
TEST_F(FileMessagesTest, StrangersFileInPlaceOfTheClaimIsTold) {
    const std::string here = fs::current_path().string();
    // No such file is made here: the text needs only the two names, and the relative file name is
    // told with its full path.
    EXPECT_EQ(StrangersLockMessage("Вася", ".Вася.dat.grokhty-lock"),
              "Чужой файл на месте замка игрока!\n\nИгрок: Вася\nФайл: " + here +
                  "/.Вася.dat.grokhty-lock\nЕго положил другой пользователь, и убрать его игра "
                  "не может.\nИгра идёт, но второе окно с этим игроком не остановит.\nИграйте в "
                  "своей папке: запустите игру командой\ngrokhty-launch.");
}

TEST_F(FileMessagesTest, MissingPlayerIsTheFixedLineAlone) {
    // Nothing lies under the name, so there is no path or advice to add, unlike the case above
    // where a directory takes the player file's place.
    EXPECT_EQ(PlayerNotFoundMessage("Вася", "Вася.dat"), "Не могу найти игрока с именем - Вася !");
}

// The parts a message must hold and those it must not, each named in a failure.
std::string Misses(const std::string& message, const std::vector<std::string>& says,
                   const std::vector<std::string>& saysNot) {
    std::string missed;
    for (const std::string& part : says)
        if (message.find(part) == std::string::npos) missed += "lacks: " + part + "\n";
    for (const std::string& part : saysNot)
        if (message.find(part) != std::string::npos) missed += "holds: " + part + "\n";
    return missed.empty() ? missed : missed + "in: " + message;
}

struct AdviceCase {
    const char* what;
    std::function<void()> arrange;
    std::function<std::string()> message;
    std::vector<std::string> says;
    std::vector<std::string> saysNot = {};
    Environment environment = {};
    // Asked in a child as the player, whom root's rights would not stop: the stranger, with
    // the files made his, or where the tests may not become him, the plain user they run as.
    bool asPlayer = false;
    RootOnly needs = RootOnly::Nothing;
};

// Root may read any file, so where the tests run as root and may not become the stranger,
// the player's own unreadable file cannot be made.
bool MayAskAsPlayer() {
    return geteuid() != 0 || May(RootOnly::Stranger);
}

void MakePlayers(const char* path) {
    if (May(RootOnly::Stranger)) {
        ASSERT_EQ(lchown(path, kStranger, kStranger), 0);
    }
}

// Each piece of advice holds for its case: the command it gives is the one that helps
// there, the sentence goes on as the sentence before it ends, and it never tells of a file
// that is not there.
TEST_F(FileMessagesTest, AdviceHoldsForItsCase) {
    fs::permissions(".", fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    const std::string here = fs::current_path().string();
    const fs::perms writeOnly = fs::perms::owner_write;
    const std::string fixed = "Файл не удается создать!";
    const AdviceCase cases[] = {
        {"the player's best result that he may not read",
         [writeOnly] {
             WriteFile("rekord.rek", kSomeBytes);
             fs::permissions("rekord.rek", writeOnly);
             MakePlayers("rekord.rek");
         },
         CannotOpenRecordMessage,
         {"Разрешите чтение командой\nchmod u+r " + here + "/rekord.rek\n"},
         {"u+w"},
         {},
         true},
        {"the player's file that he may not read",
         [writeOnly] {
             WriteFile("Вася.dat", kSomeBytes);
             fs::permissions("Вася.dat", writeOnly);
             MakePlayers("Вася.dat");
         },
         [] { return PlayerNotFoundMessage("Вася", "Вася.dat"); },
         {"Файл: " + here + "/Вася.dat\n", "chmod u+r " + here + "/Вася.dat\n"},
         {"u+w"},
         {},
         true},
        {"another user's best result that the player may not read",
         [] {
             WriteFile("rekord.rek", kSomeBytes);
             fs::permissions("rekord.rek", fs::perms::owner_read | fs::perms::owner_write);
         },
         CannotOpenRecordMessage,
         {"он\nпринадлежит пользователю root.\nИграйте в своей папке"},
         {"chmod"},
         {},
         true,
         RootOnly::Stranger},
        {"a play directory the player shut",
         [] {
             fs::create_directory("shut");
             MakePlayers("shut");
         },
         [] {
             fs::current_path("shut");
             fs::permissions(".", fs::perms::owner_read | fs::perms::owner_write);
             return CannotOpenRecordMessage();
         },
         {"войти в папку игры.\nРазрешите командой\nchmod u+rwx " + here + "/shut\n"},
         {"chmod u+r "},
         {},
         true},
        {"a relative XDG_DATA_HOME, started in the play directory under HOME",
         [here] {
             fs::create_directories("home/.local/share");
             fs::create_directory_symlink(here, "home/.local/share/grokhty");
         },
         CannotOpenRecordMessage,
         {"Файла нет. Запустите игру командой\ngrokhty-launch"},
         {"не в своей папке"},
         {{"XDG_DATA_HOME", "relative"}, {"HOME", here + "/home"}}},
        {"a relative XDG_DATA_HOME that leads to the current directory",
         [here] {
             fs::create_directories("relative");
             fs::create_directory_symlink(here, "relative/grokhty");
         },
         CannotOpenRecordMessage,
         {"Игра запущена не в своей папке.\nЗапустите её командой grokhty-launch."},
         {"Файла нет"},
         {{"XDG_DATA_HOME", "relative"}, {"HOME", here + "/home"}}},
        {"a failing disk at a throw's save",
         [] {},
         [fixed] { return CannotSaveMessage(fixed, "p.dat", EIO); },
         {"Проверьте диск; игра попробует снова в следующий раз."}},
        {"a failing disk at a registration",
         [] {},
         [] { return CannotRegisterMessage("p.dat", EIO); },
         {"Проверьте диск; зарегистрируйтесь снова."}},
        {"a player file named in Windows-1251",
         [] { WriteFile("\xC2\xE0\xF1\xFF.dat", kSomeBytes); },
         [] { return PlayerNotFoundMessage("Вася", "Вася.dat"); },
         {"Не могу найти игрока с именем - Вася !\n\nФайл: " + here + "/Вася.dat\n",
          "в кодировке Windows-1251",
          "командами\ncd '" + here +
              "'\nmv \"$(printf '\\302\\340\\361\\377.dat')\" 'Вася.dat'\nи войдите снова."}},
        {"a directory in place of the player's file as the game ends",
         [] { fs::create_directory("Вася.dat"); },
         [] { return PocketLostAtEndMessage("Вася.dat", 30); },
         {"Файл: " + here + "/Вася.dat\n",
          "и карман 30 $ не сохранён,\nа на месте файла лежит папка",
          "Зарегистрируйте игрока снова"},
         {"остаётся прежняя сумма"}},
        {"a directory in place of the leaving player's file",
         [] { fs::create_directory("Вася.dat"); },
         [] { return PocketLostOnLeavingMessage("Вася.dat", 30); },
         {"Карман 30 $ снова не сохранён,\nа на месте файла лежит папка"},
         {"остаётся прежняя сумма"}},
        {"no player file as the game ends",
         [] {},
         [] { return PocketLostAtEndMessage("Вася.dat", 30); },
         {"не сохранён,\nа файла игрока больше нет."},
         {"остаётся прежняя сумма"}},
        {"the player's file as the game ends",
         [] { WriteFile("Вася.dat", kSomeBytes); },
         [] { return PocketLostAtEndMessage("Вася.dat", 30); },
         {"карман 30 $ не сохранён:\nв файле остаётся прежняя сумма."},
         {"Зарегистрируйте"}},
    };
    for (const auto& c : cases) {
        if (!May(c.needs) || (c.asPlayer && !MayAskAsPlayer())) {
            SkipRow(c.what, May(c.needs) ? RootOnly::Stranger : c.needs);
            continue;
        }
        SCOPED_TRACE(c.what);
        c.arrange();
        {
            const ScopedEnvironment environment(c.environment);
            if (c.asPlayer) {
                EXPECT_EXIT(
                    {
                        if (May(RootOnly::Stranger) && !BecomeStranger()) std::exit(2);
                        const std::string missed = Misses(c.message(), c.says, c.saysNot);
                        std::cerr << missed;
                        std::exit(missed.empty() ? 0 : 1);
                    },
                    testing::ExitedWithCode(0), "");
            } else {
                const std::string missed = Misses(c.message(), c.says, c.saysNot);
                EXPECT_TRUE(missed.empty()) << missed;
            }
        }
        if (fs::exists("shut")) fs::permissions("shut", fs::perms::owner_all);
        for (const char* made :
             {"rekord.rek", "Вася.dat", "\xC2\xE0\xF1\xFF.dat", "shut", "home", "relative"})
            fs::remove_all(made);
    }
}

// The commands that the box gives for a file named in Windows-1251 find the player: run as
// given, in a shell, they give his file the name the game looks for. The name holds what a
// shell would otherwise take apart.
TEST_F(FileMessagesTest, Cp1251NameIsFixedByTheCommandsGiven) {
    const std::string name = "О'Нил $1";
    const std::string file = name + ".dat";
    const std::string twin = "\xCE'\xCD\xE8\xEB $1.dat";
    WriteFile(twin, kSomeBytes);
    const std::string message = PlayerNotFoundMessage(name, file);
    const std::size_t from = message.find("\ncd ");
    const std::size_t to = message.find("\nи войдите снова.");
    ASSERT_NE(from, std::string::npos) << message;
    ASSERT_NE(to, std::string::npos) << message;
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    const std::string commands = message.substr(from + 1, to - from - 1);
    EXPECT_EQ(std::system(commands.c_str()), 0) << commands;
    fs::current_path("..");
    EXPECT_EQ(ReadFile(file), kSomeBytes) << commands;
    EXPECT_FALSE(fs::exists(twin));
    EXPECT_EQ(PlayerNotFoundMessage(name, file), PlayerNotFound(name));
}

} // namespace
