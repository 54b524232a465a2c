#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "tests/windows/Shown.h"
#include "windows/UGrokhty.h"
#include "windows/UHelp.h"

#include <QVariant>

namespace {

// The rules as the help window must show them, typed apart from the game.
const std::vector<std::string> kRules{
    "********************************************",
    "***            ИГРА - ГРОХТЫ              ***",
    "********************************************",
    "Версия 2.0",
    "теперь каждый игрок играет под своим именем...",
    "лучший результат сохраняется да и свою игру можно ",
    "продолжить :)",
    "",
    "Смысол в том чтобы бросать кубики-грохты и...",
    "ну дальше все понятно, проверьте себя и свою",
    "удачу! :)",
    "Правила:",
    "1. Вы не можете сделать ставку больше, чем ",
    "   имеете в кармане,",
    "2. если выпадет дубль, Вы ",
    "   получаете в два раза больше, чем находи-",
    "   тся в банке,",
    "3. если выпадет тройной дубль, банк увиличи-",
    "   вается в три раза!!! (он Ваш) :).",
    "",
    "Пояснения:",
    "Карман - это Ваши деньги,",
    "Кубики - они же грохты, :)",
    "Банк - это деньги, которые разыгрываются,",
    "Тройной дубль - три одинаковых кубика,",
    "********************************************",
};

const std::string kStars(44, '*');

class HelpWindowTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
    }
};

TEST_F(HelpWindowTest, GreyWindowHoldsTheMemoInsideItsBorder) {
    EXPECT_EQ(FHelp->Caption(), "Help");
    EXPECT_EQ(FHelp->Color(), clGray);
    EXPECT_EQ(FHelp->Widget()->size(), QSize(401, 409));
    EXPECT_EQ(FHelp->Window()->minimumSize(), QSize(415, 423));
    EXPECT_EQ(FHelp->Window()->maximumSize(), QSize(415, 423));
    const QWidget* memo = FHelp->Memo1->Widget();
    EXPECT_EQ(QRect(memo->mapTo(FHelp->Window(), QPoint(0, 0)), memo->size()),
              QRect(7, 7, 401, 409));
    EXPECT_EQ(FHelp->Memo1->Color(), clSilver);
    EXPECT_TRUE(memo->property("readOnly").toBool());
    EXPECT_FALSE(FHelp->Window()->isVisible());
}

TEST_F(HelpWindowTest, MemoShowsTheRulesAndTheCredits) {
    const std::vector<std::string> lines = MemoLines(*FHelp->Memo1);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 26), kRules);
    for (int credit : {27, 28, 29})
        EXPECT_FALSE(lines[credit - 1].empty()) << "line " << credit;
    EXPECT_EQ(lines[29], kStars);
    EXPECT_EQ(lines[31], kStars);
    const std::string& place = lines[30];
    ASSERT_GT(place.size(), 12u);
    EXPECT_EQ(place.substr(0, 7), "****** ");
    EXPECT_EQ(place.substr(place.size() - 7), " ******");
}

TEST_F(HelpWindowTest, MenuItemShowsItModallyUntilClosed) {
    QWidget* shown = nullptr;
    AnswerNextModal(
        [&](QWidget* modal) {
            shown = modal;
            modal->close();
        },
        "the help window");
    Tkubik->MHelp->Click();
    EXPECT_EQ(shown, FHelp->Window());
    EXPECT_FALSE(FHelp->Window()->isVisible());
}

} // namespace
