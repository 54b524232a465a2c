#include "game/Captions.h"
#include "game/FileMessages.h"
#include "game/PlayerClaim.h"
#include "game/SaveFiles.h"
#include "players/NameDialog.h"
#include "tests/players/NameDialog.h"
#include "tests/support/RuntimeDir.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

const std::string kVasya = Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0, 55, 0, 0, 0});

// What the player types into the dialog: Вася.
std::function<void()> EnterVasya(const GameForms& forms) {
    return [&forms] { EnterName(forms, "Вася"); };
}

class PlayingElsewhereTest : public PlayersTest, public testing::WithParamInterface<Menu> {};

// Another game holds Вася, as a claim made here stands for: this window can neither
// register him nor enter as him, and keeps playing Петя, until that game lets him go.
TEST_P(PlayingElsewhereTest, RefusesThePlayerUntilTheOtherGameLetsHimGo) {
    WriteFile("Вася.dat", kVasya);
    Register("Петя");
    forms.mainWindow->stakeButton->Click();
    std::optional<PlayerClaim> otherGame(std::in_place, "Вася.dat");
    ASSERT_FALSE(otherGame->TakenElsewhere());
    const Everything before = EverythingNow(forms);

    const DialogVisit refused =
        VisitNameDialog(forms, ItemFor(forms, GetParam()), EnterVasya(forms), Answer::Yes);

    EXPECT_EQ(refused.messages, std::vector<std::string>{"Игрок Вася уже играет в другом окне!"});
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "");
    ExpectUnchanged(forms, before);
    EXPECT_TRUE(PlayerClaim("Петя.dat").TakenElsewhere());

    otherGame.reset();
    VisitNameDialog(forms, ItemFor(forms, GetParam()), EnterVasya(forms), Answer::Yes);
    EXPECT_EQ(forms.mainWindow->game().playerFile, "Вася.dat");
    EXPECT_EQ(forms.mainWindow->Caption(), MainCaption("Вася"));
    // Taking Вася let Петя go, and the window holds Вася now.
    EXPECT_FALSE(PlayerClaim("Петя.dat").TakenElsewhere());
    EXPECT_TRUE(PlayerClaim("Вася.dat").TakenElsewhere());
}

// Something in place of Вася's old lock file beside his file that the game may not remove.
// Without a private folder for locks, Вася plays all the same, and the player is told why a
// second window could play him too; with one, that is no obstacle: no word, and Вася is held.
TEST_P(PlayingElsewhereTest, PlaysAndTellsWhatLiesInPlaceOfTheClaim) {
    for (const bool privateFolder : {false, true}) {
        SCOPED_TRACE(privateFolder ? "with a private folder" : "without one");
        const RuntimeDir runtime = privateFolder ? RuntimeDir() : RuntimeDir::Without();
        WriteFile("Вася.dat", kVasya);
        std::filesystem::create_directories(".Вася.dat.grokhty-lock/inside");

        const DialogVisit entered =
            VisitNameDialog(forms, ItemFor(forms, GetParam()), EnterVasya(forms), Answer::Yes);

        EXPECT_EQ(forms.mainWindow->game().playerFile, "Вася.dat");
        const std::string told = StrangersLockMessage("Вася", ".Вася.dat.grokhty-lock");
        EXPECT_EQ(std::count(entered.messages.begin(), entered.messages.end(), told),
                  privateFolder ? 0 : 1);
        EXPECT_EQ(PlayerClaim("Вася.dat").TakenElsewhere(), privateFolder);
        // The next round enters Вася afresh.
        Register("Петя");
    }
}

// In a shared folder, with no private folder for locks, nothing keeps the player's other games
// off the best result or off him: the entry says so, the best result is never written but
// kept, he hears why once however many throws beat it, and the end tells him it is lost.
TEST_F(PlayersTest, UnguardedBestResultIsKeptAndToldOnce) {
    const RuntimeDir none = RuntimeDir::Without();
    std::filesystem::permissions(".",
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::vector<std::string> entered = Register("Вася").messages;
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_NE(entered[0].find("пишут и другие пользователи"), std::string::npos) << entered[0];
    const std::string record = ReadFile("rekord.rek");
    std::vector<std::string> told, expected;
    for (int i = 0; i < 3; ++i) {
        if (forms.mainWindow->game().pocket < 10) forms.mainWindow->onNewGame();
        StakeAndThrow(forms);
        for (const std::string& message :
             MessagesDuring([this] { TickRoll(forms, kThrowTicks); })) {
            told.push_back(message.substr(0, message.find('\n')));
            expected.push_back("Рекорд " + std::to_string(forms.mainWindow->game().recordMoney) +
                               " $ пока не сохранён!");
        }
        EXPECT_TRUE(forms.mainWindow->game().recordUnsaved);
        EXPECT_EQ(ReadFile("rekord.rek"), record);
        EXPECT_EQ(ReadFile("Вася.dat"), PlayerFileBytes("Вася", forms.mainWindow->game().pocket));
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(told, std::vector<std::string>{expected.front()});
    const std::vector<std::string> closing =
        MessagesDuring([this] { forms.mainWindow->Window()->close(); });
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_NE(closing[0].find("рекорд " + std::to_string(forms.mainWindow->game().recordMoney) +
                              " $ не сохранён"),
              std::string::npos)
        << closing[0];
    EXPECT_EQ(ReadFile("rekord.rek"), record);
}

// Where no lock can keep a second window off the player, another window that plays him too
// saves its throws into his file: this window's next save leaves them, keeps its own pocket
// unsaved and tells why, by either way in; until then its saves go on as ever.
TEST_P(PlayingElsewhereTest, UnguardedPlayerIsNotWrittenOverAnotherWindowsThrows) {
    const RuntimeDir none = RuntimeDir::Without();
    std::filesystem::permissions(".",
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    WriteFile("Вася.dat", kVasya);
    VisitNameDialog(forms, ItemFor(forms, GetParam()), EnterVasya(forms), Answer::Yes);
    ASSERT_EQ(forms.mainWindow->game().playerFile, "Вася.dat");
    forms.mainWindow->onNewGame();
    StakeAndThrow(forms);
    MessagesDuring([this] { TickRoll(forms, kThrowTicks); });
    ASSERT_EQ(ReadFile("Вася.dat"), PlayerFileBytes("Вася", forms.mainWindow->game().pocket));

    const std::string otherWindows = PlayerFileBytes("Вася", 990);
    WriteFile("Вася.dat", otherWindows);
    if (forms.mainWindow->game().pocket < 10) forms.mainWindow->onNewGame();
    StakeAndThrow(forms);
    const std::vector<std::string> told = MessagesDuring([this] { TickRoll(forms, kThrowTicks); });
    EXPECT_EQ(ReadFile("Вася.dat"), otherWindows);
    EXPECT_TRUE(forms.mainWindow->game().playerUnsaved);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("в другом окне"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find(std::to_string(forms.mainWindow->game().pocket) + " $ не сохранён"),
              std::string::npos)
        << told[0];
}

// The claim is the main window's: once the window is gone, another game may play its player.
TEST_F(PlayersTest, TheMainWindowGoneLetsItsPlayerGo) {
    Register("Петя");
    EXPECT_TRUE(PlayerClaim("Петя.dat").TakenElsewhere());
    delete forms.mainWindow;
    forms.mainWindow = nullptr;
    EXPECT_FALSE(PlayerClaim("Петя.dat").TakenElsewhere());
}

INSTANTIATE_TEST_SUITE_P(Items, PlayingElsewhereTest, testing::Values(Menu::NewPlayer, Menu::Enter),
                         [](const auto& item) { return NameOf(item.param); });

} // namespace
