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
        ShowButtons(Tkubik->board(), from);
        ShowButtons(Tkubik->board(), GetParam().state);
        EXPECT_EQ(GameButtonStates(), GetParam().buttons) << "from " << int(from);
        EXPECT_TRUE(Tkubik->Exit->Enabled());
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
using GameButton = TButton* TTkubik::*;

void Press(GameButton button, int times = 1) {
    for (int i = 0; i < times; ++i)
        (Tkubik->*button)->Click();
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
                                                       Press(&TTkubik::Stavka);
                                                   },
                                                   kStaked},
                                         StepsCase{"StakedEverything",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TTkubik::Vse);
                                                   },
                                                   kStaked},
                                         StepsCase{"StakeRefusedStaysReady",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       game.pocket = 0;
                                                       Press(&TTkubik::Stavka);
                                                       Press(&TTkubik::Vse);
                                                   },
                                                   kReady},
                                         StepsCase{"Rolling",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TTkubik::Stavka);
                                                       Press(&TTkubik::Brosok);
                                                   },
                                                   kRolling},
                                         StepsCase{"Settled",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TTkubik::Stavka);
                                                       Press(&TTkubik::Brosok);
                                                       Settle();
                                                   },
                                                   kReady},
                                         StepsCase{"NewWhileStaked",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TTkubik::Stavka, 2);
                                                       Press(&TTkubik::New);
                                                   },
                                                   kReady},
                                         StepsCase{"StakedAfterAnEntryDuringTheRoll",
                                                   [] {
                                                       StartPlaying("Тест");
                                                       Press(&TTkubik::Stavka);
                                                       Press(&TTkubik::Brosok);
                                                       // What a registration in the middle of the
                                                       // throw does.
                                                       NewGame(Tkubik->board(), game);
                                                       Press(&TTkubik::Stavka);
                                                   },
                                                   kStaked}),
                         ByLabel);

} // namespace
