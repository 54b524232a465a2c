/*
 * Checks what entering as a player does to a game already under way. The tests register a player,
 * move money into the bank, log in, and compare the game state, the window and the files. A stake
 * alone is not written to the player file, so a successful login reloads the full pocket, while a
 * failed one leaves the stake in the bank, ready for the throw that saves the result.
 */
#include "board/Pictures.h"
#include "game/Captions.h"
#include "players/NameDialog.h"
#include "tests/players/NameDialog.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <QImage>
#include <QPixmap>

namespace {

// Rendered pixels, as a QImage because that type compares by content with ==.
QImage Mushroom(const GameForms& forms) {
    return forms.mainWindow->mushroomImage->Widget()->grab().toImage();
}

// The stake never left the file, so the bank empties: the reloaded pocket holds it.
TEST_F(PlayersTest, LoginTakesTheStoredNameAndPocketEmptiesTheBankAndKeepsTheMushroom) {
    Register("Петя");
    forms.mainWindow->stakeButton->Click();
    forms.mainWindow->board().pictures.Draw(*forms.mainWindow->mushroomImage, kGapeSlot);
    const QImage mushroom = Mushroom(forms);
    // Stored in other letters than typed, as a file system that ignores case would find it.
    WriteFile("Вася.dat", Bytes({5, 0, 0, 0, 0xC2, 0xC0, 0xD1, 0xDF, 0, 55, 0, 0, 0}));
    // The claim on the player moves with him: Петя's lock file goes, Вася's comes.
    auto tree = TreeHere();
    // Requiring one erased entry proves that Петя's lock was there before the login.
    ASSERT_EQ(tree.erase("./.Петя.dat.grokhty-lock"), 1u);
    tree["./.Вася.dat.grokhty-lock"] = "";

    const DialogVisit visit = LogIn("Вася");

    EXPECT_EQ(visit.caption, "Вход в игру");
    EXPECT_TRUE(visit.messages.empty());
    EXPECT_EQ(forms.mainWindow->Caption(), MainCaption("Вася"));
    // The name comes from the file in capitals, while the caption keeps the typed letters.
    EXPECT_EQ(forms.mainWindow->game().playerName, "ВАСЯ");
    EXPECT_EQ(forms.mainWindow->game().playerFile, "Вася.dat");
    EXPECT_EQ(forms.mainWindow->game().pocket, 55u);
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    EXPECT_EQ(Mushroom(forms), mushroom);
    EXPECT_EQ(forms.mainWindow->pocketLabel->Caption(), "Карман:    55 $");
    EXPECT_EQ(forms.mainWindow->bankPanel->Caption(), "Банк:    0 $");
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "");
    EXPECT_TRUE(forms.mainWindow->newGameButton->Enabled());
    EXPECT_TRUE(forms.mainWindow->stakeButton->Enabled());
    EXPECT_TRUE(forms.mainWindow->allInButton->Enabled());
    EXPECT_FALSE(forms.mainWindow->throwButton->Enabled());
    // The whole tree is compared, so the login may change the contents of neither player file.
    EXPECT_EQ(TreeHere(), tree);
}

TEST_F(PlayersTest, FailedLoginLeavesThePlayingPlayerToSaveInHisOwnFile) {
    Register("Вася");
    forms.mainWindow->stakeButton->Click();
    // Taken after the stake, so the 10 $ in the bank and the enabled throw button must survive as
    // well.
    const Everything before = EverythingNow(forms);

    const DialogVisit visit = LogIn("Петя");

    EXPECT_EQ(visit.messages, std::vector<std::string>{"Не могу найти игрока с именем - Петя !"});
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "");
    ExpectUnchanged(forms, before);
    ASSERT_TRUE(forms.mainWindow->throwButton->Enabled());

    forms.mainWindow->throwButton->Click();
    TickRoll(forms, kThrowTicks);
    ASSERT_FALSE(forms.mainWindow->game().rolling);
    // Registering gives 20 $ and the stake takes 10, so 10 stay in the pocket and the dice add
    // their return.
    const Money pocket = 10 + Returned(forms.mainWindow->game().dice, 10);
    EXPECT_EQ(forms.mainWindow->game().pocket, pocket);
    // The pocket is stored low byte first; the cast keeps one byte, so this expectation fits
    // pockets up to 255 $.
    EXPECT_EQ(ReadFile("Вася.dat"), Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0,
                                           static_cast<unsigned char>(pocket), 0, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists("Петя.dat"));
}

// Staking everything and entering again as the same player makes no money.
TEST_F(PlayersTest, LoginAgainAfterAStakeGivesBackThePocketOnlyOnce) {
    Register("Вася");
    forms.mainWindow->allInButton->Click();
    ASSERT_EQ(forms.mainWindow->game().bank, 20u);
    // The file still says 20 $ although the pocket is now 0, and that is what the next login
    // reads.
    const std::string file = ReadFile("Вася.dat");

    const DialogVisit visit = LogIn("Вася");

    EXPECT_TRUE(visit.messages.empty());
    EXPECT_EQ(forms.mainWindow->game().pocket, 20u);
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    EXPECT_EQ(forms.mainWindow->bankPanel->Caption(), "Банк:    0 $");
    EXPECT_EQ(ReadFile("Вася.dat"), file);
    forms.mainWindow->stakeButton->Click();
    EXPECT_EQ(forms.mainWindow->game().pocket, 10u);
    EXPECT_EQ(forms.mainWindow->game().bank, 10u);
}

} // namespace
