// The game as a screen reader tells it: the dice, the mushroom and the money in each state
// of play and the sentence said on the way, the hint before any player, the decoration,
// pictures and frames kept out of the way, the best result and the help.
#include "game/Captions.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "players/NameDialog.h"
#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Keys.h"
#include "tests/support/Modal.h"
#include "tests/support/Reader.h"
#include "tests/support/Throws.h"
#include "tests/windows/Shown.h"
#include "windows/BestResultWindow.h"
#include "windows/HelpWindow.h"
#include "windows/MainWindow.h"

#include <array>

namespace {

using Dice = std::array<int, 3>;

struct StateCase {
    const char* label;
    std::uint32_t seed;
    bool player;             // a player "Тест" has started a new game
    int stakes;              // presses of "Ставка + 10"
    bool everything = false; // then «Всё»
    int rollTicks;           // roll ticks after «Бросок»; none: no throw
    Dice dice;               // as worked out apart from the game for that seed
    const char* mushroom;
    const char* pocket;
    const char* bank;
    const char* said; // the last sentence a reader was told
};

std::string Die(int face) {
    return "Кубик: " + std::to_string(face);
}

class ScreenReaderTest : public GameWindowsTest {
protected:
    void Start(std::uint32_t seed) {
        CreateWindows([seed] { return seed; });
    }

    void Play(int stakes, int rollTicks, bool everything = false) {
        StartPlaying(forms, "Тест");
        for (int i = 0; i < stakes; ++i)
            forms.mainWindow->stakeButton->Click();
        if (everything) forms.mainWindow->allInButton->Click();
        if (rollTicks == 0) return;
        forms.mainWindow->throwButton->Click();
        TickRoll(forms, rollTicks);
    }
};

class StateTest : public ScreenReaderTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateTest, DiceMushroomAndMoneySayWhatTheyShow) {
    const StateCase& c = GetParam();
    Start(c.seed);
    if (c.player) Play(c.stakes, c.rollTicks, c.everything);
    const std::array<TImage*, 3> dice{forms.mainWindow->firstDie, forms.mainWindow->secondDie,
                                      forms.mainWindow->thirdDie};
    for (std::size_t i = 0; i < dice.size(); ++i)
        EXPECT_EQ(ReaderName(*dice[i]), Die(c.dice[i])) << "die " << i + 1;
    EXPECT_EQ(ReaderName(*forms.mainWindow->mushroomImage), c.mushroom);
    EXPECT_EQ(ReaderName(*forms.mainWindow->pocketLabel), c.pocket);
    EXPECT_EQ(ReaderName(*forms.mainWindow->bankPanel), c.bank);
    QAccessibleInterface* notice = ReaderNotice(forms.mainWindow->Window());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(QAccessible::Name).toStdString(), c.said);
}

const StateCase kStates[] = {
    {.label = "NoPlayer",
     .seed = 1,
     .player = false,
     .stakes = 0,
     .rollTicks = 0,
     .dice = {6, 6, 6},
     .mushroom = "Мухомор смотрит влево",
     .pocket = "",
     .bank = "",
     .said = ""},
    {.label = "Registered",
     .seed = 1,
     .player = true,
     .stakes = 0,
     .rollTicks = 0,
     .dice = {6, 6, 6},
     .mushroom = "Мухомор ухмыляется",
     .pocket = "Карман:    20 $",
     .bank = "Банк:    0 $",
     .said = "Новая игра. Карман 20 $, банк 0 $."},
    {.label = "Staked",
     .seed = 1,
     .player = true,
     .stakes = 2,
     .rollTicks = 0,
     .dice = {6, 6, 6},
     .mushroom = "Мухомор ухмыляется",
     .pocket = "Карман:    0 $",
     .bank = "Банк:    20 $",
     .said = "Ставка принята. Карман 0 $, банк 20 $."},
    {.label = "StakedEverything",
     .seed = 1,
     .player = true,
     .stakes = 1,
     .everything = true,
     .rollTicks = 0,
     .dice = {6, 6, 6},
     .mushroom = "Мухомор ухмыляется",
     .pocket = "Карман:    0 $",
     .bank = "Банк:    20 $",
     .said = "Ставка принята. Карман 0 $, банк 20 $."},
    {.label = "StakeRefused",
     .seed = 1,
     .player = true,
     .stakes = 3,
     .rollTicks = 0,
     .dice = {6, 6, 6},
     .mushroom = "Мухомор ухмыляется",
     .pocket = "Карман:    0 $",
     .bank = "Банк:    20 $",
     .said = "Не хватает денег. Карман 0 $, банк 20 $."},
    {.label = "Rolling",
     .seed = 1234567,
     .player = true,
     .stakes = 1,
     .rollTicks = 7,
     .dice = {1, 5, 5},
     .mushroom = "Мухомор ухмыляется",
     .pocket = "Карман:    10 $",
     .bank = "Банк:    10 $",
     .said = "Ставка принята. Карман 10 $, банк 10 $."},
    {.label = "Settled",
     .seed = 3,
     .player = true,
     .stakes = 1,
     .rollTicks = kThrowTicks,
     .dice = {6, 6, 5},
     .mushroom = "Мухомор ухмыляется",
     .pocket = "Карман:    30 $",
     .bank = "Банк:    0 $",
     .said = "Выпало 6, 6, 5: пара, выигрыш 20 $. Карман 30 $, банк 0 $."},
    {.label = "Lost",
     .seed = 1,
     .player = true,
     .stakes = 1,
     .rollTicks = kThrowTicks,
     .dice = {1, 4, 3},
     .mushroom = "Мухомор разинул рот",
     .pocket = "Карман:    10 $",
     .bank = "Банк:    0 $",
     .said = "Выпало 1, 4, 3: проигрыш. Карман 10 $, банк 0 $."},
};

INSTANTIATE_TEST_SUITE_P(Play, StateTest, ::testing::ValuesIn(kStates), ByLabel);

// The pictures a reader finds anywhere in the main window, in the tree's order.
std::vector<std::string> PicturesFound(QAccessibleInterface* node) {
    std::vector<std::string> found;
    if (node->role() == QAccessible::Graphic)
        found.push_back(node->text(QAccessible::Name).toStdString());
    for (int i = 0; i < node->childCount(); ++i) {
        const std::vector<std::string> below = PicturesFound(node->child(i));
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Only the mushroom and the three dice of a throw tell the player anything: the decorative
// dice, the strip and the picture holders are not in the tree, though each keeps its name.
TEST_F(ScreenReaderTest, DecorationIsNotThereToRead) {
    Start(1234567);
    Play(1, 15);
    EXPECT_EQ(PicturesFound(ReaderView(forms.mainWindow->Window())),
              (std::vector<std::string>{ReaderName(*forms.mainWindow->mushroomImage),
                                        Die(forms.mainWindow->game().dice[0]),
                                        Die(forms.mainWindow->game().dice[1]),
                                        Die(forms.mainWindow->game().dice[2])}));
    EXPECT_EQ(ReaderName(*forms.mainWindow->dieFace4), "Кубик: 4");
    EXPECT_EQ(ReaderName(*forms.mainWindow->mushroomLookRight), "Мухомор смотрит вправо");
}

// Before any player, where the focus rests tells the keys that bring one in; then it is quiet,
// since it holds the focus only while the dice roll.
TEST_F(ScreenReaderTest, RestingPlaceTellsWhatToDoUntilAPlayerEnters) {
    Start(1);
    forms.mainWindow->Show();
    const auto hint = [this] {
        return ReaderView(forms.mainWindow->Widget())->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(forms.mainWindow->Window()->focusWidget(), forms.mainWindow->Widget());
    EXPECT_EQ(hint(), "Игрока нет. Новый игрок: Ctrl+N. Войти: Ctrl+O. Справка: F1. "
                      "Лучший результат: Ctrl+H. Выход: Ctrl+Q.");
    forms.mainWindow->Window()->hide();
}

// While the dice roll the focus rests, and tells that they roll; once they settle it is
// quiet again, and the focus is back on the stake.
TEST_F(ScreenReaderTest, RestingPlaceTellsThatTheDiceRoll) {
    Start(1);
    forms.mainWindow->Show();
    StartPlaying(forms, "Тест");
    const auto hint = [this] {
        return ReaderView(forms.mainWindow->Widget())->text(QAccessible::Description).toStdString();
    };
    forms.mainWindow->stakeButton->Click();
    forms.mainWindow->throwButton->Click();
    EXPECT_EQ(forms.mainWindow->Window()->focusWidget(), forms.mainWindow->Widget());
    EXPECT_EQ(hint(), "Катятся.");
    TickRoll(forms, kThrowTicks);
    EXPECT_TRUE(HoldsFocus(*forms.mainWindow->stakeButton));
    EXPECT_EQ(hint(), "");
    forms.mainWindow->Window()->hide();
}

// The picture holders and the panels that only frame others are nothing to read.
TEST_F(ScreenReaderTest, HoldersAndFramesStayOutOfTheWay) {
    Start(1);
    forms.mainWindow->Show();
    const std::array<TImage*, 10> holders{
        forms.mainWindow->dieFace1,         forms.mainWindow->dieFace2,
        forms.mainWindow->dieFace3,         forms.mainWindow->dieFace4,
        forms.mainWindow->dieFace5,         forms.mainWindow->dieFace6,
        forms.mainWindow->mushroomLookLeft, forms.mainWindow->mushroomLookRight,
        forms.mainWindow->mushroomGrin,     forms.mainWindow->mushroomGape};
    for (TImage* holder : holders)
        EXPECT_FALSE(ReaderSees(*holder)) << ReaderName(*holder);
    for (TImage* shown : {forms.mainWindow->mushroomImage, forms.mainWindow->firstDie})
        EXPECT_TRUE(ReaderSees(*shown)) << ReaderName(*shown);
    for (TPanel* frame :
         {forms.mainWindow->dieFacesPanel, forms.mainWindow->bodyPanel, forms.mainWindow->buttonBar,
          forms.mainWindow->titlePanel, forms.mainWindow->stripPanel, forms.mainWindow->playPanel,
          forms.mainWindow->mushroomPanel, forms.mainWindow->moneyPanel,
          forms.mainWindow->dicePanel, forms.nameDialog->framePanel}) {
        EXPECT_EQ(ReaderRole(*frame), QAccessible::Client);
        EXPECT_EQ(ReaderName(*frame), "");
    }
    EXPECT_EQ(ReaderRole(*forms.mainWindow->bankPanel), QAccessible::StaticText);
    EXPECT_EQ(ReaderName(*forms.mainWindow->creditsBar), StatusText());
    forms.mainWindow->Window()->hide();
}

TEST_F(ScreenReaderTest, NameFieldIsLabelledByItsPrompt) {
    Start(1);
    EXPECT_EQ(ReaderName(*forms.nameDialog->nameEdit), "Введите ваше имя:");
    const auto labels = ReaderView(*forms.nameDialog->nameEdit)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, ReaderView(*forms.nameDialog->promptPanel));
}

// The focus rests on the text, so that "where am I" reads it again; the text names the window,
// since a reader reads a window's loose labels as it opens, and then the focus too.
TEST_F(ScreenReaderTest, BestResultDialogReadsItsText) {
    Start(1);
    forms.mainWindow->game().recordName = "Вася";
    forms.mainWindow->game().recordMoney = 150;
    std::string read;
    QAccessible::Role role = QAccessible::NoRole;
    QAccessibleInterface* named = nullptr;
    bool focused = false;
    AnswerNextModal([&](QWidget* modal) {
        read = ReaderName(*forms.bestResultWindow->resultPanel);
        const auto labelled =
            ReaderView(*forms.bestResultWindow->resultPanel)->relations(QAccessible::Labelled);
        if (labelled.size() == 1) named = labelled[0].first;
        role = ReaderView(modal)->role();
        focused = HoldsFocus(*forms.bestResultWindow->resultPanel);
        modal->close();
    });
    forms.mainWindow->bestResultItem->Click();
    EXPECT_EQ(read, "Вася     150 $");
    EXPECT_EQ(role, QAccessible::Dialog);
    EXPECT_EQ(named, ReaderView(forms.bestResultWindow->Window()));
    EXPECT_TRUE(focused);
}

TEST_F(ScreenReaderTest, HelpReadsLineByLine) {
    Start(1);
    forms.helpWindow->Show();
    QAccessibleTextInterface* text = ReaderView(*forms.helpWindow->rulesMemo)->textInterface();
    int offset = 0;
    for (const std::string& line : MemoLines(*forms.helpWindow->rulesMemo)) {
        int start = 0;
        int end = 0;
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).toStdString(),
                  line);
        offset += static_cast<int>(QString::fromStdString(line).size()) + 1;
    }
    forms.helpWindow->Window()->hide();
}

} // namespace
