#include "FileMessages.h"
#include "PlayDir.h"

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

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
         [] { fs::create_symlink("nowhere", "rekord.rek"); }, CannotOpenRecordMessage,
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

TEST_F(FileMessagesTest, MissingPlayerIsTheFixedLineAlone) {
    EXPECT_EQ(PlayerNotFoundMessage("Вася", "Вася.dat"), "Не могу найти игрока с именем - Вася !");
}

} // namespace
