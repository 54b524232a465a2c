/*
 * Checks the help window from two sides. The fixture tests build the game's windows and look at
 * the form, its memo and its opening from the menu, while the text test reads kHelpLines alone and
 * needs no window. The memo is compared with that same list, so what the text test proves of the
 * lines holds for what the player reads.
 */
#include "windows/HelpWindow.h"
#include "game/Captions.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "tests/windows/Shown.h"
#include "windows/MainWindow.h"

#include <QVariant>

namespace {

// The parentheses matter: in braces, 44 and the star would be taken as two characters.
const std::string kStars(44, '*');

class HelpWindowTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
    }
};

TEST_F(HelpWindowTest, GreyWindowHoldsTheMemoInsideItsBorder) {
    EXPECT_EQ(forms.helpWindow->Caption(), "Help");
    EXPECT_EQ(forms.helpWindow->Color(), clGray);
    EXPECT_EQ(forms.helpWindow->Widget()->size(), QSize(401, 409));
    // The border adds 7 pixels on each side: 401 + 14 = 415 and 409 + 14 = 423. Equal minimum and
    // maximum keep the window from being resized.
    EXPECT_EQ(forms.helpWindow->Window()->minimumSize(), QSize(415, 423));
    EXPECT_EQ(forms.helpWindow->Window()->maximumSize(), QSize(415, 423));
    const QWidget* memo = forms.helpWindow->rulesMemo->Widget();
    EXPECT_EQ(QRect(memo->mapTo(forms.helpWindow->Window(), QPoint(0, 0)), memo->size()),
              QRect(7, 7, 401, 409));
    EXPECT_EQ(forms.helpWindow->rulesMemo->Color(), clSilver);
    EXPECT_TRUE(memo->property("readOnly").toBool());
    EXPECT_FALSE(forms.helpWindow->Window()->isVisible());
}

TEST_F(HelpWindowTest, MemoShowsTheHelpText) {
    EXPECT_EQ(MemoLines(*forms.helpWindow->rulesMemo), kHelpLines);
}

// The rules and the credits each end in a line of stars; the version is the fourth line, and
// the credits are three lines and the place and date framed in stars.
TEST(HelpTextTest, FramesTheRulesAndTheCreditsInStars) {
    const std::vector<std::string>& lines = kHelpLines;
    // Stops the test on a wrong count, since the lines below are read by fixed index up to
    // lines[31].
    ASSERT_EQ(lines.size(), 32u);
    for (std::size_t frame : {1u, 3u, 26u, 30u, 32u})
        EXPECT_EQ(lines[frame - 1], kStars) << "line " << frame;
    EXPECT_EQ(lines[3], VersionLine());
    for (std::size_t credit : {27u, 28u, 29u})
        EXPECT_FALSE(lines[credit - 1].empty()) << "line " << credit;
    const std::string& place = lines[30];
    // Must come before the subtraction below: size() is unsigned and would wrap on a line shorter
    // than 7.
    ASSERT_GT(place.size(), 12u);
    EXPECT_EQ(place.substr(0, 7), "****** ");
    EXPECT_EQ(place.substr(place.size() - 7), " ******");
}

TEST_F(HelpWindowTest, MenuItemShowsItModallyUntilClosed) {
    QWidget* shown = nullptr;
    // Set up before the click, which does not return until the modal window is closed.
    AnswerNextModal(
        [&](QWidget* modal) {
            shown = modal;
            modal->close();
        },
        "the help window");
    forms.mainWindow->helpItem->Click();
    EXPECT_EQ(shown, forms.helpWindow->Window());
    EXPECT_FALSE(forms.helpWindow->Window()->isVisible());
}

} // namespace
