#include "game/GameState.h"
#include "players/UNew.h"
#include "tests/players/NameDialog.h"
#include "tests/support/Keys.h"
#include "windows/UGrokhty.h"

#include <QLineEdit>

#include <vector>

namespace {

// What the player does, from the keyboard wherever a key will do.
enum class Step { Register, LogIn, Space, Enter, Tab, Settle };

// The control that holds the main window's focus, by its caption; "nothing" when the focus
// rests on the window itself, where no key acts.
std::string FocusedInMainWindow() {
    for (const TButton* button : MainWindowButtons())
        if (button->Focused()) return button->Caption();
    return Tkubik->Window()->focusWidget() == Tkubik->Widget() ? "nothing" : "something else";
}

class FocusTest : public PlayersTest {
protected:
    void SetUp() override {
        PlayersTest::SetUp();
        // The game opens its main window as the player sees it.
        Tkubik->Show();
    }

    void Do(Step step) {
        switch (step) {
        case Step::Register:
            Register("Вася");
            break;
        case Step::LogIn:
            LogIn("Вася");
            break;
        case Step::Space:
        case Step::Enter:
            // On «Выход» the key would end the test's process with the game.
            ASSERT_NE(FocusedInMainWindow(), Tkubik->Exit->Caption());
            return PressKey(*Tkubik, step == Step::Space ? Qt::Key_Space : Qt::Key_Return);
        case Step::Tab:
            return PressKey(*Tkubik, Qt::Key_Tab);
        case Step::Settle:
            for (int tick = 0; game.rolling; ++tick) {
                ASSERT_LT(tick, 100) << "the throw does not settle";
                Tkubik->Timer2Timer();
            }
            break;
        }
    }
};

struct MainWindowCase {
    const char* label;
    std::vector<Step> steps;
    std::string focused;
    bool rolling = false;
};

class MainWindowFocusTest : public FocusTest, public testing::WithParamInterface<MainWindowCase> {};

// Tab from «Ставка + 10» goes to «Бросок» once a stake is down, else on to «Всё» and «Новая».
TEST_P(MainWindowFocusTest, GoesWhereThePlayerPutItOrToTheNextStake) {
    for (Step step : GetParam().steps) {
        Do(step);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(FocusedInMainWindow(), GetParam().focused);
    EXPECT_EQ(game.rolling, GetParam().rolling);
}

using enum Step;
INSTANTIATE_TEST_SUITE_P(
    Steps, MainWindowFocusTest,
    testing::Values(
        MainWindowCase{"StartSpaceAndEnterDoNothing", {Space, Enter}, "nothing"},
        MainWindowCase{"TabAtStartGoesToExitAsAsked", {Tab}, "Выход"},
        MainWindowCase{"Registered", {Register}, "Ставка + 10"},
        MainWindowCase{"RegisteredFromExit", {Tab, Register}, "Ставка + 10"},
        MainWindowCase{"LoggedInFromNew", {Register, Tab, Tab, LogIn}, "Ставка + 10"},
        MainWindowCase{"StakedBySpace", {Register, Space}, "Ставка + 10"},
        MainWindowCase{
            "SpaceTwiceStakesTwiceAndThrowsNothing", {Register, Space, Space}, "Ставка + 10"},
        MainWindowCase{"StakedAllByEnter", {Register, Tab, Enter}, "Всё"},
        MainWindowCase{"ThrowRolling", {Register, Space, Tab, Space}, "nothing", true},
        MainWindowCase{"ThrowRollingKeysDoNothing",
                       {Register, Space, Tab, Enter, Space, Enter},
                       "nothing",
                       true},
        MainWindowCase{"ThrowSettled", {Register, Space, Tab, Space, Settle}, "Ставка + 10"},
        MainWindowCase{"SpaceAfterTheThrowStakes",
                       {Register, Space, Tab, Space, Settle, Space, Tab, Space},
                       "nothing",
                       true}),
    ByLabel);

// What happened to the name dialog before it is opened again.
enum class Before { Nothing, OkByMouse, Refusal, CloseBox, TabToOkThenCloseBox };

struct DialogCase {
    const char* label;
    Before before;
    std::string kept;
};

class DialogFocusTest : public FocusTest, public testing::WithParamInterface<DialogCase> {
protected:
    void Prepare(Before before) {
        switch (before) {
        case Before::Nothing:
            return;
        case Before::OkByMouse:
            Register("Вася");
            return;
        case Before::Refusal:
            LogIn("Никто");
            return;
        case Before::CloseBox:
        case Before::TabToOkThenCloseBox:
            VisitNameDialog(Tkubik->MNew, [before] {
                TypeKeys(*FNew, "Петя");
                if (before == Before::TabToOkThenCloseBox) PressKey(*FNew, Qt::Key_Tab);
                FNew->Window()->close();
            });
        }
    }
};

// Each time the dialog opens, keys go into the name field, and what it kept is selected, so
// that typing replaces it.
TEST_P(DialogFocusTest, OpensWithTheFocusInTheNameField) {
    Prepare(GetParam().before);
    VisitNameDialog(Tkubik->MOpen, [] {
        EXPECT_TRUE(FNew->EName->Focused());
        auto* field = static_cast<QLineEdit*>(FNew->EName->Widget());
        EXPECT_EQ(field->text().toStdString(), GetParam().kept);
        EXPECT_EQ(field->selectedText().toStdString(), GetParam().kept);
        TypeKeys(*FNew, "Оля");
        EXPECT_EQ(FNew->EName->Text(), "Оля");
        FNew->Window()->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Opened, DialogFocusTest,
                         testing::Values(DialogCase{"FirstTime", Before::Nothing, ""},
                                         DialogCase{"AfterOkByMouse", Before::OkByMouse, ""},
                                         DialogCase{"AfterRefusal", Before::Refusal, ""},
                                         DialogCase{"AfterCloseBox", Before::CloseBox, "Петя"},
                                         DialogCase{"AfterTabToOkAndCloseBox",
                                                    Before::TabToOkThenCloseBox, "Петя"}),
                         ByLabel);

// Neither key closes the dialog or changes the field while the focus is in it.
TEST_F(FocusTest, EnterAndEscapeInTheNameFieldDoNothing) {
    VisitNameDialog(Tkubik->MNew, [] {
        TypeKeys(*FNew, "Вася");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            PressKey(*FNew, key);
            EXPECT_TRUE(DialogOpen()) << "key " << key;
            EXPECT_TRUE(FNew->EName->Focused()) << "key " << key;
        }
        EXPECT_EQ(FNew->EName->Text(), "Вася");
        FNew->Window()->close();
    });
    EXPECT_EQ(game.playerFile, "");
}

} // namespace
