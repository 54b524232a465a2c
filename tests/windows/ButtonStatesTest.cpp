// The four game buttons follow the four states of the play, and every way into a state sets
// them as that state does: the table of states, then the table of the steps that reach them.
#include "board/Play.h"
#include "game/GameState.h"
#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Throws.h"
#include "tests/windows/Shown.h"
#include "windows/MainWindow.h"

#include <functional>

namespace {

class ButtonStatesTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
    }
};

struct StateCase {
    const char* label;
    ButtonState state;
    GameButtons buttons;
};

class ShowButtonsTest : public ButtonStatesTest, public testing::WithParamInterface<StateCase> {};

// From every other state, and «Выход» works throughout.
TEST_P(ShowButtonsTest, SetsTheFourButtonsOfItsState) {
    for (ButtonState from :
         {ButtonState::NoPlayer, ButtonState::Ready, ButtonState::Staked, ButtonState::Rolling}) {
        ShowButtons(mainWindow->board(), from);
        ShowButtons(mainWindow->board(), GetParam().state);
        EXPECT_EQ(GameButtonStates(), GetParam().buttons) << "from " << int(from);
        EXPECT_TRUE(mainWindow->exitButton->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(States, ShowButtonsTest,
                         testing::Values(StateCase{"NoPlayer", ButtonState::NoPlayer, kNoPlayer},
                                         StateCase{"Ready", ButtonState::Ready, kReady},
                                         StateCase{"Staked", ButtonState::Staked, kStaked},
                                         StateCase{"Rolling", ButtonState::Rolling, kRolling}),
                         ByLabel);

struct StepsCase {
    const char* label;
    std::function<void()> steps;
    GameButtons buttons;
};

class StepsTest : public ButtonStatesTest, public testing::WithParamInterface<StepsCase> {};

TEST_P(StepsTest, LeaveTheButtonsOfTheStateTheyReach) {
    GetParam().steps();
    EXPECT_EQ(GameButtonStates(), GetParam().buttons);
}

// A game button by its field in the game's window. The alias keeps the member pointer's
// declarator where Debian 12's and 13's clang-format lay it out alike.
using GameButton = TButton* TMainWindow::*;

void Press(GameButton button, int times = 1) {
    for (int i = 0; i < times; ++i)
        (mainWindow->*button)->Click();
}

void Settle() {
    TickRoll(kThrowTicks);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepsTest,
                         testing::Values(StepsCase{"Start", [] {}, kNoPlayer},
                                         StepsCase{"Registered", [] { StartPlaying("Тест"); },
                                                   kReady},
                                         StepsCase{"Staked",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TMainWindow::stakeButton);
                                                   },
                                                   kStaked},
                                         StepsCase{"StakedEverything",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TMainWindow::allInButton);
                                                   },
                                                   kStaked},
                                         StepsCase{"StakeRefusedStaysReady",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       mainWindow->game().pocket = 0;
                                                       Press(&TMainWindow::stakeButton);
                                                       Press(&TMainWindow::allInButton);
                                                   },
                                                   kReady},
                                         StepsCase{"Rolling",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TMainWindow::stakeButton);
                                                       Press(&TMainWindow::throwButton);
                                                   },
                                                   kRolling},
                                         StepsCase{"Settled",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TMainWindow::stakeButton);
                                                       Press(&TMainWindow::throwButton);
                                                       Settle();
                                                   },
                                                   kReady},
                                         StepsCase{"NewWhileStaked",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TMainWindow::stakeButton, 2);
                                                       Press(&TMainWindow::newGameButton);
                                                   },
                                                   kReady},
                                         StepsCase{"StakedAfterAnEntryDuringTheRoll",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TMainWindow::stakeButton);
                                                       Press(&TMainWindow::throwButton);
                                                       // What a registration in the middle of the
                                                       // throw does.
                                                       StartGame(mainWindow->game());
                                                       ShowNewGame(mainWindow->board(),
                                                                   mainWindow->game());
                                                       Press(&TMainWindow::stakeButton);
                                                   },
                                                   kStaked}),
                         ByLabel);

} // namespace
