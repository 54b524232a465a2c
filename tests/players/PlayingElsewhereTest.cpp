#include "game/FileMessages.h"
#include "game/PlayerClaim.h"
#include "players/UNew.h"
#include "tests/players/NameDialog.h"
#include "windows/UGrokhty.h"

#include <filesystem>
#include <optional>

namespace {

const std::string kVasya = Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0, 55, 0, 0, 0});

void EnterVasya() {
    EnterName("Вася");
}

class PlayingElsewhereTest : public PlayersTest, public testing::WithParamInterface<Menu> {};

// Another game holds Вася, as a claim made here stands for: this window can neither
// register him nor enter as him, and keeps playing Петя, until that game lets him go.
TEST_P(PlayingElsewhereTest, RefusesThePlayerUntilTheOtherGameLetsHimGo) {
    WriteFile("Вася.dat", kVasya);
    Register("Петя");
    Tkubik->Stavka->Click();
    std::optional<PlayerClaim> otherGame(std::in_place, "Вася.dat");
    ASSERT_FALSE(otherGame->TakenElsewhere());
    const Everything before = EverythingNow();

    const DialogVisit refused = VisitNameDialog(ItemFor(GetParam()), EnterVasya, Answer::Yes);

    EXPECT_EQ(refused.messages, std::vector<std::string>{"Игрок Вася уже играет в другом окне!"});
    EXPECT_EQ(FNew->EName->Text(), "");
    ExpectUnchanged(before);
    EXPECT_TRUE(PlayerClaim("Петя.dat").TakenElsewhere());

    otherGame.reset();
    VisitNameDialog(ItemFor(GetParam()), EnterVasya, Answer::Yes);
    EXPECT_EQ(game.playerFile, "Вася.dat");
    EXPECT_EQ(Tkubik->Caption(), "Grokhty v2.0  -  играет   Вася");
    // Taking Вася let Петя go, and the window holds Вася now.
    EXPECT_FALSE(PlayerClaim("Петя.dat").TakenElsewhere());
    EXPECT_TRUE(PlayerClaim("Вася.dat").TakenElsewhere());
}

// Something in place of Вася's lock file that the game may not remove: Вася plays all the
// same, and the player is told why a second window could play him too.
TEST_P(PlayingElsewhereTest, PlaysAndTellsWhatLiesInPlaceOfTheClaim) {
    WriteFile("Вася.dat", kVasya);
    std::filesystem::create_directories(".Вася.dat.grokhty-lock/inside");

    const DialogVisit entered = VisitNameDialog(ItemFor(GetParam()), EnterVasya, Answer::Yes);

    EXPECT_EQ(game.playerFile, "Вася.dat");
    // Registration asks first whether to start Вася afresh.
    ASSERT_FALSE(entered.messages.empty());
    EXPECT_EQ(entered.messages.back(), StrangersLockMessage("Вася", ".Вася.dat.grokhty-lock"));
}

// The claim is the main window's: once the window is gone, another game may play its player.
TEST_F(PlayersTest, TheMainWindowGoneLetsItsPlayerGo) {
    Register("Петя");
    EXPECT_TRUE(PlayerClaim("Петя.dat").TakenElsewhere());
    delete Tkubik;
    Tkubik = nullptr;
    EXPECT_FALSE(PlayerClaim("Петя.dat").TakenElsewhere());
}

INSTANTIATE_TEST_SUITE_P(Items, PlayingElsewhereTest, testing::Values(Menu::NewPlayer, Menu::Enter),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
