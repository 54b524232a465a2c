#include "players/NameDialog.h"
#include "tests/players/NameDialog.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

namespace {

// The main window's timers keep ticking under the dialog, so a throw settles and saves
// for the player who is current while the dialog waits for a name.
TEST_F(PlayersTest, ThrowSettlesAndSavesWhileTheNameDialogIsOpen) {
    Register("Вася");
    StakeAndThrow(forms);
    Money pocket = 0;
    std::string fileDuringDialog;

    const DialogVisit visit = VisitNameDialog(forms, forms.mainWindow->newPlayerItem, [&] {
        TypeText(forms.nameDialog->nameEdit->Widget(), "Петя");
        TickRoll(forms, kThrowTicks);
        EXPECT_FALSE(forms.mainWindow->game().rolling);
        pocket = 10 + Returned(forms.mainWindow->game().dice, 10);
        fileDuringDialog = ReadFile("Вася.dat");
        forms.nameDialog->Window()->close();
    });

    EXPECT_TRUE(visit.messages.empty());
    EXPECT_EQ(fileDuringDialog, Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0,
                                       static_cast<unsigned char>(pocket), 0, 0, 0}));
    EXPECT_EQ(forms.mainWindow->game().pocket, pocket);
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    EXPECT_EQ(forms.mainWindow->game().playerName, "Вася");
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "Петя");
    EXPECT_FALSE(std::filesystem::exists("Петя.dat"));
}

// A throw still rolling when another player enters settles on his empty bank: the stake
// was the other player's, who keeps it in his file, and the new one gains nothing by it.
TEST_F(PlayersTest, ThrowRollingAcrossALoginSettlesOnAnEmptyBank) {
    Register("Вася");
    const std::string vasya = ReadFile("Вася.dat");
    StakeAndThrow(forms);
    TickRoll(forms, 5);
    const std::string petya = Bytes({5, 0, 0, 0, 0xCF, 0xE5, 0xF2, 0xFF, 0, 55, 0, 0, 0});
    WriteFile("Петя.dat", petya);

    ASSERT_TRUE(LogIn("Петя").messages.empty());
    EXPECT_TRUE(forms.mainWindow->game().rolling);
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    TickRoll(forms, kThrowTicks - 5);

    EXPECT_FALSE(forms.mainWindow->game().rolling);
    EXPECT_EQ(forms.mainWindow->game().pocket, 55u);
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    EXPECT_EQ(forms.mainWindow->pocketLabel->Caption(), "Карман:    55 $");
    EXPECT_EQ(ReadFile("Петя.dat"), petya);
    EXPECT_EQ(ReadFile("Вася.dat"), vasya);
}

} // namespace
