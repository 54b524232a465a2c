/*
 * Registers players through the name dialog and checks the result in the dialog's messages, the
 * main window, the game state and the files on disk. One suite registers names that have no file
 * yet and expects a new file without any question. The other registers a name whose file exists,
 * answers the question in each way, and expects either a fresh start or no change at all.
 */
#include "game/Captions.h"
#include "players/NameDialog.h"
#include "tests/players/NameDialog.h"
#include "windows/MainWindow.h"

#include <map>

namespace {

struct NewPlayer {
    const char* label;
    std::string name;
    std::map<std::string, std::string> before; // player files already there
    std::string file;                          // the bytes registration writes
};

class RegistrationTest : public PlayersTest, public testing::WithParamInterface<NewPlayer> {};

TEST_P(RegistrationTest, StartsThePlayerWithTwentyInANewFile) {
    const NewPlayer& player = GetParam();
    // Comes before Register, because a file already under the name decides whether the dialog asks
    // its question.
    WriteTree(player.before);
    const DialogVisit visit = Register(player.name);

    EXPECT_EQ(visit.caption, "Регистрация нового игрока");
    EXPECT_TRUE(visit.messages.empty());
    EXPECT_EQ(forms.mainWindow->Caption(), MainCaption(player.name));
    const std::string file = player.name + ".dat";
    // The player's claim: a lock file beside his own.
    const std::map<std::string, std::string> tree{{"./rekord.rek", kEmptyRecord},
                                                  {"./" + file, player.file},
                                                  {"./." + file + ".grokhty-lock", ""}};
    // Compares the whole directory, so a leftover temporary file fails too. A case with other
    // files in its before map must add them to this tree.
    EXPECT_EQ(TreeHere(), tree);
    EXPECT_EQ(forms.mainWindow->game().playerName, player.name);
    EXPECT_EQ(forms.mainWindow->game().playerFile, file);
    EXPECT_EQ(forms.mainWindow->game().pocket, 20u);
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "");
    EXPECT_TRUE(forms.mainWindow->newGameButton->Enabled());
    EXPECT_TRUE(forms.mainWindow->stakeButton->Enabled());
    EXPECT_TRUE(forms.mainWindow->allInButton->Enabled());
    // The 20 is still all in the pocket and the bank is 0, so there is no stake to throw for yet.
    EXPECT_FALSE(forms.mainWindow->throwButton->Enabled());
    EXPECT_EQ(forms.mainWindow->pocketLabel->Caption(), "Карман:    20 $");
}

// The leading count in each file includes the closing zero: 5 for four letters, 3 for two spaces,
// 9 for eight characters. The last four bytes are the pocket of 20, low byte first.
INSTANTIATE_TEST_SUITE_P(
    Names, RegistrationTest,
    testing::Values(
        NewPlayer{"Short", "Вася", {}, Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0, 20, 0, 0, 0})},
        // Two spaces are a name; only "" and " " are not.
        NewPlayer{"TwoSpaces", "  ", {}, Bytes({3, 0, 0, 0, ' ', ' ', 0, 20, 0, 0, 0})},
        NewPlayer{
            "Longest",
            "Ёжик-ёж8",
            {},
            Bytes({9, 0, 0, 0, 0xA8, 0xE6, 0xE8, 0xEA, '-', 0xB8, 0xE6, '8', 0, 20, 0, 0, 0})}),
    ByLabel);

// A name that already has a file is a player with money: registering it again asks first.
struct Reregistration {
    const char* label;
    Answer answer;
    bool afresh;
};

class ReregistrationTest : public PlayersTest,
                           public testing::WithParamInterface<Reregistration> {};

TEST_P(ReregistrationTest, StartsThePlayerAfreshOnlyAfterDa) {
    // Longer than a new file, so a file replaced in part would show.
    WriteFile("Вася.dat",
              Bytes({9, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0, 99, 1, 0, 0}));
    // Another player is current with a stake down, so his pocket and bank differ from a new
    // player's 20 and 0, and a declined question that still reset something would show.
    Register("Петя");
    forms.mainWindow->stakeButton->Click();
    // Taken after the stake and before the dialog, so only what the dialog does can differ.
    const Everything before = EverythingNow(forms);

    const DialogVisit visit = Register("Вася", GetParam().answer);

    EXPECT_EQ(visit.messages,
              std::vector<std::string>{"Игрок Вася уже есть. Начать его игру заново?"});
    if (!GetParam().afresh) {
        ExpectUnchanged(forms, before);
        // Like the close box, and unlike a refusal: the player may go on to «Войти».
        EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "Вася");
        return;
    }
    // The old file has 17 bytes and the new one 13, so four bytes left at the end would fail here.
    EXPECT_EQ(ReadFile("Вася.dat"), Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0, 20, 0, 0, 0}));
    EXPECT_EQ(forms.mainWindow->game().playerName, "Вася");
    EXPECT_EQ(forms.mainWindow->game().playerFile, "Вася.dat");
    EXPECT_EQ(forms.mainWindow->game().pocket, 20u);
    // The stake made as Петя does not pass to the player who enters.
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    EXPECT_EQ(forms.mainWindow->Caption(), MainCaption("Вася"));
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "");
}

// Closing the question counts as a refusal: only Yes may replace the file.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReregistrationTest,
    testing::Values(Reregistration{.label = "Da", .answer = Answer::Yes, .afresh = true},
                    Reregistration{.label = "Net", .answer = Answer::No, .afresh = false},
                    Reregistration{.label = "CloseBox", .answer = Answer::Close, .afresh = false}),
    ByLabel);

} // namespace
