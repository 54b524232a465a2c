/*
 * Sends names with Qt's special characters through registration, a failed login and the best
 * result window, and expects each to come out letter for letter. The window title is checked
 * twice, as the desktop receives it and as the form reports it, since the two can differ once Qt
 * has read the text.
 */
#include "game/Captions.h"
#include "game/GameState.h"
#include "tests/players/NameDialog.h"
#include "tests/support/Modal.h"
#include "windows/BestResultWindow.h"
#include "windows/MainWindow.h"

#include <QWindow>

namespace {

struct OddName {
    const char* label;
    std::string name;
};

// Names that Qt would read as markup, as the modified mark or as a mnemonic.
class LiteralNameTest : public PlayersTest, public testing::WithParamInterface<OddName> {};

// The title the desktop gets for the window, after Qt's own reading of it.
std::string ShownTitle(TForm& form) {
    // winId() makes the native window exist; before that windowHandle() can be null.
    form.Window()->winId();
    return form.Window()->windowHandle()->title().toStdString();
}

TEST_P(LiteralNameTest, CaptionShowsTheNameAsTyped) {
    const std::string& name = GetParam().name;
    ASSERT_TRUE(Register(name).messages.empty());
    // Unescaped, "a[*]b" would reach the desktop as "ab", because Qt drops the mark from an
    // unmodified window's title.
    EXPECT_EQ(ShownTitle(*forms.mainWindow), MainCaption(name));
    EXPECT_EQ(forms.mainWindow->Caption(), MainCaption(name));
}

TEST_P(LiteralNameTest, NotFoundMessageShowsTheNameAsTyped) {
    const std::string& name = GetParam().name;
    EXPECT_EQ(LogIn(name).messages,
              std::vector<std::string>{"Не могу найти игрока с именем - " + name + " !"});
}

TEST_P(LiteralNameTest, BestResultShowsTheNameAsTyped) {
    forms.mainWindow->game().recordName = GetParam().name;
    forms.mainWindow->game().recordMoney = 150;
    std::string shown;
    // Armed before the click, so that the panel is read while the window is still open.
    AnswerNextModal([&](QWidget* modal) {
        shown = forms.bestResultWindow->resultPanel->Caption();
        modal->close();
    });
    forms.mainWindow->bestResultItem->Click();
    EXPECT_EQ(shown, GetParam().name + "     150 $");
}

INSTANTIATE_TEST_SUITE_P(Names, LiteralNameTest,
                         testing::Values(OddName{"Markup", "<i>x"},
                                         OddName{"ModifiedMark", "a[*]b"},
                                         OddName{"Mnemonic", "a&b"}),
                         ByLabel);

} // namespace
