/*
 * Drives the main window and the name dialog with key events and checks which control ends up with
 * the focus. A main window case is a list of steps that Do plays one by one; the focus is then
 * read back as a caption or a word and compared, along with whether the throw still rolls. The
 * dialog tests do their work in a callback given to VisitNameDialog, which looks at the open
 * dialog and closes it at the end. Both kinds share a fixture that shows the main window before
 * the test body runs.
 */
#include "game/GameState.h"
#include "players/NameDialog.h"
#include "tests/players/NameDialog.h"
#include "tests/support/Keys.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

// What the player does, from the keyboard wherever a key will do: a menu opened by its
// letter and left by Escape, the rules opened and closed, a name refused with a box.
enum class Step {
    Register,
    LogIn,
    Refused,
    Space,
    Enter,
    Tab,
    ShiftTab,
    Left,
    Right,
    Up,
    Down,
    Menu,
    Help,
    HideAndShow,
    // Ends a throw by running its ticks by hand, so a case need not wait in real time.
    Settle
};

// The control that holds the main window's focus, by its caption or text; "nothing" when
// the focus rests on the window itself, where no key acts.
std::string FocusedInMainWindow(const GameForms& forms) {
    // The captions come from the buttons themselves, so the expected strings in the cases must
    // match them letter for letter.
    for (const TButton* button : MainWindowButtons(forms))
        if (HoldsFocus(*button)) return button->Caption();
    if (HoldsFocus(*forms.mainWindow->pocketLabel)) return "Карман";
    if (HoldsFocus(*forms.mainWindow->bankPanel)) return "Банк";
    // focusWidget() gives the child that last took the focus within this window. An unforeseen
    // widget, or a null pointer, becomes "something else", so it fails a case rather than pass for
    // "nothing".
    return forms.mainWindow->Window()->focusWidget() == forms.mainWindow->Widget()
               ? "nothing"
               : "something else";
}

// Alt and the letter of «Игра» open it; Escape leaves it, and the bar with it.
void OpenAndLeaveMenu(const GameForms& forms) {
    // The event goes to the window handle, not to a widget, so that Qt routes it like a real key
    // press, shortcuts included. Key and text are given apart: the key is the capital letter's
    // code, the text the small letter.
    QTest::sendKeyEvent(QTest::Click, forms.mainWindow->Window()->windowHandle(), Qt::Key(U'И'),
                        "и", Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    // A failed ASSERT returns from this helper alone, before the null popup is used; the caller
    // has to check HasFatalFailure to stop as well.
    ASSERT_NE(popup, nullptr) << "the menu did not open";
    // Escape is sent to the popup's own window, as it is the menu that must get it.
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// The window minimized and brought back, as a task bar does it, not as the game shows it.
void HideAndShowAgain(const GameForms& forms) {
    QWidget* window = forms.mainWindow->Window();
    window->showMinimized();
    window->hide();
    window->showNormal();
    // Being visible is not enough: Qt gives keyboard focus within the active window. The pending
    // events are then run so that the next step reads a settled focus.
    window->activateWindow();
    QCoreApplication::processEvents();
}

// The callback is handed over before F1 is pressed, because it must be in place when the key opens
// the rules.
void OpenAndCloseHelp(const GameForms& forms) {
    AnswerNextModal([](QWidget* help) { QTest::keyClick(help->windowHandle(), Qt::Key_Escape); });
    PressKey(*forms.mainWindow, Qt::Key_F1);
}

// Meant for steps that stand for one key. Down has no case of its own and shares the default, so a
// new key step left out of the switch would press Down.
Qt::Key KeyOf(Step step) {
    switch (step) {
    case Step::Space:
        return Qt::Key_Space;
    case Step::Enter:
        return Qt::Key_Return;
    case Step::Tab:
        return Qt::Key_Tab;
    case Step::ShiftTab:
        return Qt::Key_Backtab;
    case Step::Left:
        return Qt::Key_Left;
    case Step::Right:
        return Qt::Key_Right;
    case Step::Up:
        return Qt::Key_Up;
    default:
        return Qt::Key_Down;
    }
}

class FocusTest : public PlayersTest {
protected:
    void SetUp() override {
        PlayersTest::SetUp();
        // The game opens its main window as the player sees it.
        forms.mainWindow->Show();
    }

    // An ASSERT in here or in a helper ends just that function, so a caller playing several steps
    // checks HasFatalFailure between them. The names matter: LogIn uses the name that Register
    // gives, while no step registers «Никто», hence the refusal.
    void Do(Step step) {
        switch (step) {
        case Step::Register:
            Register("Вася");
            break;
        case Step::LogIn:
            LogIn("Вася");
            break;
        case Step::Refused:
            LogIn("Никто");
            break;
        case Step::Menu:
            return OpenAndLeaveMenu(forms);
        case Step::Help:
            return OpenAndCloseHelp(forms);
        case Step::HideAndShow:
            return HideAndShowAgain(forms);
        case Step::Space:
        case Step::Enter:
            // On «Выход» the key would end the test's process with the game.
            ASSERT_NE(FocusedInMainWindow(forms), forms.mainWindow->exitButton->Caption());
            return PressKey(*forms.mainWindow, KeyOf(step));
        case Step::Settle:
            // Ticks 0 to 99 may run; if the throw still rolls after these 100, the ASSERT ends the
            // step instead of looping forever. With no throw under way nothing runs.
            for (int tick = 0; forms.mainWindow->game().rolling; ++tick) {
                ASSERT_LT(tick, 100) << "the throw does not settle";
                forms.mainWindow->onRollTick();
            }
            break;
        default:
            // Tab, Shift+Tab and the arrows skip the guard above, since some cases walk to «Выход»
            // on purpose.
            return PressKey(*forms.mainWindow, KeyOf(step));
        }
    }
};

struct MainWindowCase {
    // Keep labels unique and to letters and digits: gtest refuses other characters, save
    // underscores, in the names of parameterized tests.
    const char* label;
    std::vector<Step> steps;
    std::string focused;
    // Tells the "nothing" of a throw under way from the "nothing" of the start, before a player is
    // in.
    bool rolling = false;
};

class MainWindowFocusTest : public FocusTest, public testing::WithParamInterface<MainWindowCase> {};

// Tab from «Ставка + 10» goes to «Бросок» once a stake is down, else on to «Всё» and «Новая».
TEST_P(MainWindowFocusTest, GoesWhereThePlayerPutItOrToTheNextStake) {
    for (Step step : GetParam().steps) {
        Do(step);
        // Later steps would otherwise go on from a state the failed step never reached.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(FocusedInMainWindow(forms), GetParam().focused);
    EXPECT_EQ(forms.mainWindow->game().rolling, GetParam().rolling);
}

using enum Step;
// With no stake down, Tab walks a ring: «Ставка + 10», «Всё», «Новая», «Карман», «Выход», «Банк»
// and round again. So {Register, Tab, Tab, Space, Space, Tab, Space} goes to «Новая», presses it,
// lands back on the stake, stakes, tabs to «Бросок» and throws.
INSTANTIATE_TEST_SUITE_P(
    Steps, MainWindowFocusTest,
    testing::Values(
        MainWindowCase{"StartSpaceAndEnterDoNothing", {Space, Enter}, "nothing"},
        MainWindowCase{"StartTabShiftTabAndArrowsDoNothing",
                       {Tab, ShiftTab, Left, Right, Up, Down},
                       "nothing"},
        MainWindowCase{"Registered", {Register}, "Ставка + 10"},
        MainWindowCase{"RegisteredFromExit", {Tab, Register}, "Ставка + 10"},
        MainWindowCase{"LoggedInFromNew", {Register, Tab, Tab, LogIn}, "Ставка + 10"},
        MainWindowCase{"StakedBySpace", {Register, Space}, "Ставка + 10"},
        MainWindowCase{
            "SpaceTwiceStakesTwiceAndThrowsNothing", {Register, Space, Space}, "Ставка + 10"},
        MainWindowCase{"StakedAllByEnterGoesBackToTheStake", {Register, Tab, Enter}, "Ставка + 10"},
        MainWindowCase{"AfterAllSpaceTabSpaceThrows",
                       {Register, Tab, Space, Space, Tab, Space},
                       "nothing",
                       true},
        MainWindowCase{"NewGoesBackToTheStake", {Register, Tab, Tab, Space}, "Ставка + 10"},
        MainWindowCase{"AfterNewSpaceTabSpaceThrows",
                       {Register, Tab, Tab, Space, Space, Tab, Space},
                       "nothing",
                       true},
        MainWindowCase{"TabFromNewStopsAtThePocket", {Register, Tab, Tab, Tab}, "Карман"},
        MainWindowCase{"NoKeyActsOnThePocket", {Register, Tab, Tab, Tab, Space, Enter}, "Карман"},
        MainWindowCase{"RightFromThePocketGoesOnAsTab", {Register, Tab, Tab, Tab, Right}, "Выход"},
        MainWindowCase{
            "LeftFromThePocketGoesBackAsShiftTab", {Register, Tab, Tab, Tab, Left}, "Новая"},
        MainWindowCase{"DownFromTheBankGoesOnAsTab", {Register, ShiftTab, Down}, "Ставка + 10"},
        MainWindowCase{"UpFromTheBankGoesBackAsShiftTab", {Register, ShiftTab, Up}, "Выход"},
        MainWindowCase{"WalkPastThePocketReachesExit", {Register, Tab, Tab, Tab, Tab}, "Выход"},
        MainWindowCase{"ShiftTabFromTheStakeStopsAtTheBank", {Register, ShiftTab}, "Банк"},
        MainWindowCase{"LeftFromTheStakeStopsAtTheBank", {Register, Left}, "Банк"},
        MainWindowCase{"UpFromTheStakeStopsAtTheBank", {Register, Up}, "Банк"},
        MainWindowCase{"MenuLeftByEscapeGoesBackToTheStake", {Register, Tab, Menu}, "Ставка + 10"},
        MainWindowCase{"SpaceTabSpaceAfterTheMenuThrows",
                       {Register, Tab, Menu, Space, Tab, Space},
                       "nothing",
                       true},
        MainWindowCase{"HelpClosedGoesBackToTheStake", {Register, Tab, Help}, "Ставка + 10"},
        MainWindowCase{"HiddenAndShownKeepsTheStake", {Register, HideAndShow}, "Ставка + 10"},
        MainWindowCase{"HiddenDuringTheRollThenSettled",
                       {Register, Space, Tab, Space, HideAndShow, Settle},
                       "Ставка + 10"},
        MainWindowCase{
            "RefusalAnsweredGoesBackToTheStake", {Register, Tab, Tab, Refused}, "Ставка + 10"},
        MainWindowCase{"ThrowRolling", {Register, Space, Tab, Space}, "nothing", true},
        MainWindowCase{"ThrowRollingKeysDoNothing",
                       {Register, Space, Tab, Enter, Space, Enter},
                       "nothing",
                       true},
        MainWindowCase{"ThrowRollingTabShiftTabAndArrowsDoNothing",
                       {Register, Space, Tab, Space, Tab, Tab, ShiftTab, Left, Right, Up, Down},
                       "nothing",
                       true},
        MainWindowCase{"MenuDuringTheRollThenSettled",
                       {Register, Space, Tab, Space, Menu, Settle},
                       "Ставка + 10"},
        MainWindowCase{"ThrowSettled", {Register, Space, Tab, Space, Settle}, "Ставка + 10"},
        MainWindowCase{"SpaceAfterTheThrowStakes",
                       {Register, Space, Tab, Space, Settle, Space, Tab, Space},
                       "nothing",
                       true}),
    ByLabel);

// With a stake down and without, no one key takes the focus from a game button to «Выход».
TEST_F(FocusTest, NoKeyFromAGameButtonReachesExit) {
    Register("Вася");
    // The unstaked round has to come first, as nothing in the loop takes a stake back.
    for (const bool staked : {false, true}) {
        if (staked) forms.mainWindow->stakeButton->Click();
        for (TButton* from : {forms.mainWindow->stakeButton, forms.mainWindow->throwButton,
                              forms.mainWindow->allInButton, forms.mainWindow->newGameButton}) {
            // Qt gives no focus to a disabled widget, so the key would start from wherever the
            // focus was before.
            if (!from->Enabled()) continue;
            for (Step key :
                 {Step::Tab, Step::ShiftTab, Step::Left, Step::Right, Step::Up, Step::Down}) {
                // Set anew for each key, because the key before has moved the focus.
                from->SetFocus();
                Do(key);
                EXPECT_NE(FocusedInMainWindow(forms), "Выход")
                    << "from " << from->Caption() << ", key " << KeyOf(key) << ", staked "
                    << staked;
            }
        }
    }
}

// What happened to the name dialog before it is opened again.
enum class Before { Nothing, OkByMouse, Refusal, CloseBox, TabToOkThenCloseBox };

struct DialogCase {
    const char* label;
    Before before;
    // The text expected in the field on reopening, and also the expected selection.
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
            // The dialog is left through one menu item and reopened by the test through another,
            // so the kept text must outlive that change. The Tab variant moves the focus off the
            // field first, which shows that reopening brings it back.
            VisitNameDialog(forms, forms.mainWindow->newPlayerItem, [this, before] {
                TypeKeys(*forms.nameDialog, "Петя");
                if (before == Before::TabToOkThenCloseBox) PressKey(*forms.nameDialog, Qt::Key_Tab);
                forms.nameDialog->Window()->close();
            });
        }
    }
};

// Each time the dialog opens, keys go into the name field, and what it kept is selected, so
// that typing replaces it.
TEST_P(DialogFocusTest, OpensWithTheFocusInTheNameField) {
    Prepare(GetParam().before);
    VisitNameDialog(forms, forms.mainWindow->enterItem, [this] {
        EXPECT_TRUE(HoldsFocus(*forms.nameDialog->nameEdit));
        // The cast is unchecked and holds only while the field is built on a QLineEdit; it is
        // needed for selectedText().
        auto* field = static_cast<QLineEdit*>(forms.nameDialog->nameEdit->Widget());
        EXPECT_EQ(field->text().toStdString(), GetParam().kept);
        EXPECT_EQ(field->selectedText().toStdString(), GetParam().kept);
        // With «Петя» kept and selected, typing must leave just «Оля»; without the selection both
        // names would be in the field.
        TypeKeys(*forms.nameDialog, "Оля");
        EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "Оля");
        forms.nameDialog->Window()->close();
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
    VisitNameDialog(forms, forms.mainWindow->newPlayerItem, [this] {
        TypeKeys(*forms.nameDialog, "Вася");
        // Return is the main key and Enter the one on the keypad; Qt reports them as different
        // keys, so both are tried.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            PressKey(*forms.nameDialog, key);
            EXPECT_TRUE(DialogOpen(forms)) << "key " << key;
            EXPECT_TRUE(HoldsFocus(*forms.nameDialog->nameEdit)) << "key " << key;
        }
        EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "Вася");
        forms.nameDialog->Window()->close();
    });
    // Checked after the visit: an empty player file shows that no key press registered the typed
    // name.
    EXPECT_EQ(forms.mainWindow->game().playerFile, "");
}

} // namespace
