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

// Both tables run on this fixture. The base class sets up first and the windows are built after
// it, anew for each case, so a case starts with no player registered, as the Start row below
// confirms with its empty steps.
class ButtonStatesTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
    }
};

// One row gives the state to show and the buttons expected from it. ByLabel names the cases, and
// GoogleTest needs these names unique within a suite.
struct StateCase {
    const char* label;
    ButtonState state;
    GameButtons buttons;
};

class ShowButtonsTest : public ButtonStatesTest, public testing::WithParamInterface<StateCase> {};

// From every other state, and «Выход» works throughout.
TEST_P(ShowButtonsTest, SetsTheFourButtonsOfItsState) {
    // The starting states include the target itself, so four rows make sixteen transitions and
    // showing a state twice is covered too. ShowButtons therefore has to set each button outright:
    // one it forgot would keep the look of the starting state and fail from at least one of them.
    for (ButtonState from :
         {ButtonState::NoPlayer, ButtonState::Ready, ButtonState::Staked, ButtonState::Rolling}) {
        ShowButtons(forms.mainWindow->board(), from);
        ShowButtons(forms.mainWindow->board(), GetParam().state);
        // The case name tells only the target state, so the message adds the number of the
        // starting one.
        EXPECT_EQ(GameButtonStates(forms), GetParam().buttons) << "from " << int(from);
        // The exit button is not among the four compared above, so it is checked apart on each
        // pass.
        EXPECT_TRUE(forms.mainWindow->exitButton->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(States, ShowButtonsTest,
                         testing::Values(StateCase{"NoPlayer", ButtonState::NoPlayer, kNoPlayer},
                                         StateCase{"Ready", ButtonState::Ready, kReady},
                                         StateCase{"Staked", ButtonState::Staked, kStaked},
                                         StateCase{"Rolling", ButtonState::Rolling, kRolling}),
                         ByLabel);

// The steps get the new windows and drive them as a player would. The buttons are compared once,
// after the last step, so a row says nothing of the states passed on the way.
struct StepsCase {
    const char* label;
    std::function<void(const GameForms&)> steps;
    GameButtons buttons;
};

class StepsTest : public ButtonStatesTest, public testing::WithParamInterface<StepsCase> {};

TEST_P(StepsTest, LeaveTheButtonsOfTheStateTheyReach) {
    GetParam().steps(forms);
    EXPECT_EQ(GameButtonStates(forms), GetParam().buttons);
}

// A game button by its field in the game's window. The alias keeps the member pointer's
// declarator where Debian 12's and 13's clang-format lay it out alike.
using GameButton = TButton* TMainWindow::*;

// The field is looked up in the window at each click, so a row names a button without holding a
// pointer to one.
void Press(const GameForms& forms, GameButton button, int times = 1) {
    for (int i = 0; i < times; ++i)
        (forms.mainWindow->*button)->Click();
}

// Runs a whole throw, so a throw must have been started before. The last tick is the one that
// settles it: after kThrowTicks - 1 ticks the dice are still rolling.
void Settle(const GameForms& forms) {
    TickRoll(forms, kThrowTicks);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepsTest,
    testing::Values(StepsCase{"Start", [](const GameForms&) {}, kNoPlayer},
                    StepsCase{"Registered",
                              [](const GameForms& forms) { StartPlaying(forms, "Тест"); }, kReady},
                    StepsCase{"Staked",
                              [](const GameForms& forms) {
                                  StartPlaying(forms, "Тест");
                                  Press(forms, &TMainWindow::stakeButton);
                              },
                              kStaked},
                    StepsCase{"StakedEverything",
                              [](const GameForms& forms) {
                                  StartPlaying(forms, "Тест");
                                  Press(forms, &TMainWindow::allInButton);
                              },
                              kStaked},
                    StepsCase{"StakeRefusedStaysReady",
                              [](const GameForms& forms) {
                                  StartPlaying(forms, "Тест");
                                  // Emptied after the registration, so that both stake buttons are
                                  // pressed with nothing to stake. Neither press may move the
                                  // buttons on to the staked state.
                                  forms.mainWindow->game().pocket = 0;
                                  Press(forms, &TMainWindow::stakeButton);
                                  Press(forms, &TMainWindow::allInButton);
                              },
                              kReady},
                    StepsCase{"Rolling",
                              [](const GameForms& forms) {
                                  StartPlaying(forms, "Тест");
                                  Press(forms, &TMainWindow::stakeButton);
                                  // No roll tick follows, so the throw is still under way when the
                                  // buttons are compared.
                                  Press(forms, &TMainWindow::throwButton);
                              },
                              kRolling},
                    StepsCase{"Settled",
                              [](const GameForms& forms) {
                                  StartPlaying(forms, "Тест");
                                  Press(forms, &TMainWindow::stakeButton);
                                  Press(forms, &TMainWindow::throwButton);
                                  // Without these ticks the row would end as Rolling does.
                                  Settle(forms);
                              },
                              kReady},
                    StepsCase{"NewWhileStaked",
                              [](const GameForms& forms) {
                                  StartPlaying(forms, "Тест");
                                  // The second press is made with a stake already down, so the new
                                  // game has to clear a stake that was raised.
                                  Press(forms, &TMainWindow::stakeButton, 2);
                                  Press(forms, &TMainWindow::newGameButton);
                              },
                              kReady},
                    StepsCase{"StakedAfterAnEntryDuringTheRoll",
                              [](const GameForms& forms) {
                                  StartPlaying(forms, "Тест");
                                  Press(forms, &TMainWindow::stakeButton);
                                  Press(forms, &TMainWindow::throwButton);
                                  // What a registration in the middle of the
                                  // throw does.
                                  StartGame(forms.mainWindow->game());
                                  // The faces of these dice do not matter here, since only the
                                  // buttons are compared, so the seed need not be fixed.
                                  Dice dice(CalendarSeconds);
                                  ShowNewGame(forms.mainWindow->board(), dice,
                                              forms.mainWindow->game());
                                  // No roll tick has run since the throw button, so the throw was
                                  // cut short and not settled. The stake must be taken all the
                                  // same, which shows that the new game left nothing of the roll
                                  // in its way.
                                  Press(forms, &TMainWindow::stakeButton);
                              },
                              kStaked}),
    ByLabel);

} // namespace
