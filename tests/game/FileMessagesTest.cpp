#include "game/FileMessages.h"
#include "tests/support/PlayDir.h"

#include <cstdlib>
#include <functional>
#include <grp.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kSomeBytes = "bytes";

// The launcher's play directory is found through XDG_DATA_HOME; each case points it at a
// directory of its own, and the test puts it back.
class FileMessagesTest : public PlayDirTest {
protected:
    void SetUp() override {
        PlayDirTest::SetUp();
        const char* data = std::getenv("XDG_DATA_HOME");
        if (data) saved_ = data;
        fs::create_directory("data");
        setenv("XDG_DATA_HOME", (fs::current_path() / "data").c_str(), 1);
    }
    void TearDown() override {
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        PlayDirTest::TearDown();
    }

private:
    std::optional<std::string> saved_;
};

// Each message keeps its fixed line first, then tells where the file is and what to do.
TEST_F(FileMessagesTest, SayWhereTheFileIsAndWhatToDo) {
    const std::string here = fs::current_path().string();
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
        EXPECT_TRUE(message.starts_with(c.fixed + "\n\n")) << message;
        for (const std::string& part : c.says)
            EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
        fs::remove_all("rekord.rek");
        fs::remove_all("Вася.dat");
        fs::remove_all("data/grokhty");
    }
}

// Root may write any file, so the message is asked for as an unprivileged user, in a child
// process that prints it.
void PrintAsPlayer(const std::function<std::string()>& message) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        std::exit(2);
    std::cerr << message();
    std::exit(0);
}

TEST_F(FileMessagesTest, FailedSaveTellsWhatThePlayerMayNotWrite) {
    fs::permissions(".", fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    WriteFile("p.dat", kSomeBytes);
    fs::permissions("p.dat",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string here = fs::current_path().string();
    EXPECT_EXIT(
        PrintAsPlayer([] { return CannotSaveMessage("Файл не удается создать!", "p.dat"); }),
        testing::ExitedWithCode(0),
        "^Файл не удается создать!\n\nФайл: " + here +
            "/p\\.dat\nИгре не дано право менять этот файл\\.\n.*chmod u\\+w");
    EXPECT_EXIT(
        PrintAsPlayer([] { return CannotSaveMessage("Файл не удается создать!", "q.dat"); }),
        testing::ExitedWithCode(0),
        "^Файл не удается создать!\n\nФайл: " + here +
            "/q\\.dat\nИгре не дано право писать в эту папку\\.$");
}

TEST_F(FileMessagesTest, SaveFailedForAnotherReasonIsTheFixedLineAlone) {
    EXPECT_EQ(CannotSaveMessage("Файл не удается создать!", "p.dat"), "Файл не удается создать!");
}

TEST_F(FileMessagesTest, MissingPlayerIsTheFixedLineAlone) {
    EXPECT_EQ(PlayerNotFoundMessage("Вася", "Вася.dat"), "Не могу найти игрока с именем - Вася !");
}

} // namespace
