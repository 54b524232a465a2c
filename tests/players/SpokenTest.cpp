// What a screen reader is told as a player enters: whose game it is and the money; before
// anyone has entered, where the focus rests tells how to begin.
#include "tests/players/NameDialog.h"
#include "tests/support/Reader.h"
#include "windows/MainWindow.h"

namespace {

struct EnterCase {
    const char* label;
    Menu menu;
    const char* name;
    const char* said; // nothing when the player did not enter
};

class SpokenTest : public PlayersTest, public testing::WithParamInterface<EnterCase> {};

std::string Said(const GameForms& forms) {
    return ReaderNotice(forms.mainWindow->Window())->text(QAccessible::Name).toStdString();
}

std::string RestingHint(const GameForms& forms) {
    return ReaderView(forms.mainWindow->Widget())->text(QAccessible::Description).toStdString();
}

TEST_P(SpokenTest, EnteringTellsWhoseGameAndTheMoneyAndEndsTheHint) {
    const EnterCase& c = GetParam();
    WriteFile("Петя.dat", Bytes({5, 0, 0, 0, 0xCF, 0xE5, 0xF2, 0xFF, 0, 77, 0, 0, 0}));
    const std::string hint = RestingHint(forms);
    ASSERT_NE(hint, "");
    c.menu == Menu::NewPlayer ? Register(c.name) : LogIn(c.name);
    EXPECT_EQ(Said(forms), c.said);
    EXPECT_EQ(RestingHint(forms), *c.said ? "" : hint);
}

INSTANTIATE_TEST_SUITE_P(Players, SpokenTest,
                         testing::Values(EnterCase{"Registered", Menu::NewPlayer, "Оля",
                                                   "Играет Оля. Карман 20 $, банк 0 $."},
                                         EnterCase{"LoggedIn", Menu::Enter, "Петя",
                                                   "Играет Петя. Карман 77 $, банк 0 $."},
                                         EnterCase{"NobodyOfThatName", Menu::Enter, "Никто", ""}),
                         ByLabel);

} // namespace
