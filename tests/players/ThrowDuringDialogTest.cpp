#include "NameDialog.h"
#include "UGrokhty.h"
#include "UNew.h"

namespace {

// The main window's timers keep ticking under the dialog, so a throw settles and saves
// for the player who is current while the dialog waits for a name.
TEST_F(PlayersTest, ThrowSettlesAndSavesWhileTheNameDialogIsOpen) {
    Register("Вася");
    Tkubik->Stavka->Click();
    Tkubik->Brosok->Click();
    Money pocket = 0;
    std::string fileDuringDialog;

    const DialogVisit visit = VisitNameDialog(Tkubik->MNew, [&] {
        TypeText(FNew->EName->Widget(), "Петя");
        for (int tick = 0; tick < 15; ++tick)
            Tkubik->Timer2Timer();
        EXPECT_FALSE(game.rolling);
        pocket = PocketAfterThrow(10, 10, game.dice);
        fileDuringDialog = ReadFile("Вася.dat");
        FNew->Window()->close();
    });

    EXPECT_TRUE(visit.messages.empty());
    EXPECT_EQ(fileDuringDialog, Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0,
                                       static_cast<unsigned char>(pocket), 0, 0, 0}));
    EXPECT_EQ(game.pocket, pocket);
    EXPECT_EQ(game.bank, 0u);
    EXPECT_EQ(game.playerName, "Вася");
    EXPECT_EQ(FNew->EName->Text(), "Петя");
    EXPECT_FALSE(std::filesystem::exists("Петя.dat"));
}

} // namespace
