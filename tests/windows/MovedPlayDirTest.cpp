// The play directory renamed while the game runs: the saves land in it under its new name,
// and a box tells the player each new name once; back at its own name, nothing is told.
#include "game/GameState.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Move {
    const char* label;
    // What the play directory's name gets after its own before the throw: "" is its own
    // name again; null leaves it where it is.
    const char* suffix;
    bool told;
};

class MovedPlayDirTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        home = fs::current_path();
        CreateWindows();
        StartPlaying(forms, "vasya");
        forms.mainWindow->game().pocket = 1000;
    }

    // The directory goes back to its own name, whatever the test did, to be removed there.
    void TearDown() override {
        if (fs::current_path() != home) fs::rename(fs::current_path(), home);
        GameWindowsTest::TearDown();
    }

    fs::path home;
};

// The "Теперь:" line of each box about a moved directory.
std::vector<std::string> MovesTold(const std::vector<std::string>& messages) {
    std::vector<std::string> told;
    for (const std::string& message : messages) {
        if (!message.starts_with("Папка игры переехала!")) continue;
        const std::size_t line = message.find("Теперь: ");
        told.push_back(message.substr(line, message.find('\n', line) - line));
    }
    return told;
}

TEST_F(MovedPlayDirTest, EachNewNameIsToldOnce) {
    const std::vector<Move> moves = {
        {.label = "moved", .suffix = "-a", .told = true},
        {.label = "still there", .suffix = nullptr, .told = false},
        {.label = "moved again", .suffix = "-b", .told = true},
        {.label = "back home", .suffix = "", .told = false},
        {.label = "moved to the same name once more", .suffix = "-b", .told = true},
        {.label = "back home at last", .suffix = "", .told = false},
    };
    for (const Move& move : moves) {
        if (move.suffix) fs::rename(fs::current_path(), home.string() + move.suffix);
        const std::vector<std::string> messages = MessagesDuring([this] {
            StakeAndThrow(forms);
            TickRoll(forms, kThrowTicks);
        });
        const std::string here = fs::current_path().string();
        EXPECT_EQ(MovesTold(messages), move.told ? std::vector<std::string>{"Теперь: " + here}
                                                 : std::vector<std::string>{})
            << move.label;
        EXPECT_TRUE(fs::exists(here + "/vasya.dat")) << move.label << ": the throw was not saved";
    }
}

} // namespace
