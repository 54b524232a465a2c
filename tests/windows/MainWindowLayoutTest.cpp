/*
 * Pins how the main window stands once it is made: the place, colours, texts, hints and states of
 * its controls, its fixed size, and the items of its menu bar. Expected values for the controls
 * live in one table, built from the live window so that each row pairs a control with what it
 * should show; a single loop then compares them. Size, timers and menus are read straight from the
 * forms. The tests share no state beyond their fixture, so each calls CreateWindows before it
 * touches the main window.
 */
#include "game/Captions.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Reader.h"
#include "vcl/Fonts.h"
#include "windows/MainWindow.h"

#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace {

// One row of the main window's layout, as it stands once the window is made.
struct Row {
    // Only labels failures, through SCOPED_TRACE; the rows pass string literals, so the bare
    // pointer stays valid.
    const char* name;
    TControl* control;
    QRect rect; // in the window's client area
    // An empty optional means "not compared": a row without a colour, ink or text says nothing
    // about them. The plain fields below differ, since their defaults are expectations too.
    std::optional<TColor> color = {};
    std::optional<TColor> ink = {}; // the font's colour
    std::optional<std::string> text = {};
    // Compared for every row, so a row that leaves it out demands an empty tooltip.
    std::string hint = {};
    bool enabled = true;
    bool visible = true;
    // Also compared for every row: stakeButton and allInButton leave it out, so a pointing hand
    // over either of them fails the test.
    bool hand = false;
};

// Tries each captioned type in turn. Any other control gives nullopt, which never equals a text
// set in a row, so giving an image row a text makes that row fail instead of passing unnoticed.
std::optional<std::string> TextOf(TControl* control) {
    if (auto* label = dynamic_cast<TLabel*>(control)) return label->Caption();
    if (auto* button = dynamic_cast<TButton*>(control)) return button->Caption();
    if (auto* panel = dynamic_cast<TPanel*>(control)) return panel->Caption();
    return std::nullopt;
}

// mapTo sums the offsets of the parents in between, so a control nested in panels is still
// measured from the window's client corner. It needs the main window's widget to be an ancestor of
// the control's.
QRect InClientArea(const GameForms& forms, TControl* control) {
    return {control->Widget()->mapTo(forms.mainWindow->Widget(), QPoint(0, 0)),
            control->Widget()->size()};
}

// Worked out by hand: a single border is a 2-px edge outside the client area, and an
// aligned child fills what lies inside that edge and the bevels.
std::vector<Row> Layout(TMainWindow& w) {
    // A row with this text checks that the caption is empty; a row without .text checks no caption
    // at all.
    const std::string none;
    const std::string dice = "Грохты";
    // The rectangles depend on each other, so a changed height moves what lies below. Down the
    // window, titlePanel ends at 5 + 46 = 51, buttonBar at 51 + 48 = 99, playPanel at 99 + 133 =
    // 232 and stripPanel at 232 + 23 = 255, five short of bodyPanel's 260, where creditsBar
    // begins.
    return {
        {.name = "creditsBar", .control = w.creditsBar, .rect = {0, 260, 414, 19}},
        {.name = "dieFacesPanel",
         .control = w.dieFacesPanel,
         .rect = {40, 136, 289, 57},
         .color = clBlack,
         .text = none,
         .visible = false},
        {.name = "dieFace1", .control = w.dieFace1, .rect = {48, 160, 20, 20}, .visible = false},
        {.name = "dieFace2", .control = w.dieFace2, .rect = {76, 160, 20, 20}, .visible = false},
        {.name = "dieFace3", .control = w.dieFace3, .rect = {104, 160, 20, 20}, .visible = false},
        {.name = "dieFace4", .control = w.dieFace4, .rect = {128, 160, 20, 20}, .visible = false},
        {.name = "dieFace5", .control = w.dieFace5, .rect = {152, 160, 20, 20}, .visible = false},
        {.name = "dieFace6", .control = w.dieFace6, .rect = {176, 160, 20, 20}, .visible = false},
        {.name = "bodyPanel",
         .control = w.bodyPanel,
         .rect = {0, 0, 414, 260},
         .color = clBlue,
         .text = none},
        {.name = "mushroomLookLeft", .control = w.mushroomLookLeft, .rect = {10, 106, 30, 35}},
        {.name = "mushroomLookRight", .control = w.mushroomLookRight, .rect = {50, 106, 30, 35}},
        {.name = "mushroomGrin", .control = w.mushroomGrin, .rect = {90, 106, 30, 35}},
        {.name = "mushroomGape", .control = w.mushroomGape, .rect = {130, 106, 30, 35}},
        {.name = "titlePanel",
         .control = w.titlePanel,
         .rect = {5, 5, 404, 46},
         .color = clMaroon,
         .text = none},
        {.name = "titleLabel",
         .control = w.titleLabel,
         .rect = {9, 9, 396, 38},
         .ink = clYellow,
         .text = ":)  Г р о х т ы  :)"},
        {.name = "leftTitleDie", .control = w.leftTitleDie, .rect = {23, 18, 20, 20}},
        {.name = "rightTitleDie", .control = w.rightTitleDie, .rect = {367, 18, 20, 20}},
        {.name = "buttonBar",
         .control = w.buttonBar,
         .rect = {5, 51, 404, 48},
         .color = clGreen,
         .text = none},
        {.name = "newGameButton",
         .control = w.newGameButton,
         .rect = {23, 63, 75, 25},
         .text = "Новая",
         .hint = "Начать новую игру",
         .enabled = false,
         .hand = true},
        {.name = "leftBarDie", .control = w.leftBarDie, .rect = {139, 64, 20, 20}},
        {.name = "throwButton",
         .control = w.throwButton,
         .rect = {165, 63, 75, 25},
         .text = "Бросок",
         .hint = "Бросить грохты",
         .enabled = false,
         .hand = true},
        {.name = "rightBarDie", .control = w.rightBarDie, .rect = {245, 64, 20, 20}},
        {.name = "exitButton",
         .control = w.exitButton,
         .rect = {317, 63, 75, 25},
         .text = "Выход",
         .hint = "Выход из игры",
         .hand = true},
        {.name = "stripPanel",
         .control = w.stripPanel,
         .rect = {5, 232, 404, 23},
         .color = clGreen,
         .text = none},
        {.name = "stripImage", .control = w.stripImage, .rect = {7, 233, 400, 20}},
        {.name = "playPanel",
         .control = w.playPanel,
         .rect = {5, 99, 404, 133},
         .color = clMaroon,
         .text = none},
        {.name = "mushroomPanel",
         .control = w.mushroomPanel,
         .rect = {7, 101, 63, 129},
         .color = clBlack,
         .text = none},
        {.name = "mushroomImage",
         .control = w.mushroomImage,
         .rect = {23, 149, 30, 35},
         .hint = "Мухомор я! Что не видишь?! :)"},
        {.name = "moneyPanel",
         .control = w.moneyPanel,
         .rect = {70, 101, 337, 129},
         .color = clMaroon,
         .text = none},
        {.name = "pocketLabel",
         .control = w.pocketLabel,
         .rect = {78, 109, 321, 23},
         .ink = clYellow,
         .text = none,
         .hint = "Ваши деньги"},
        {.name = "bankPanel",
         .control = w.bankPanel,
         .rect = {78, 132, 321, 41},
         .color = clGreen,
         .ink = clRed,
         .text = none,
         .hint = "Ну, давай делай ставку!"},
        {.name = "dicePanel",
         .control = w.dicePanel,
         .rect = {78, 173, 105, 49},
         .color = clMaroon,
         .text = none},
        {.name = "firstDie", .control = w.firstDie, .rect = {89, 187, 20, 20}, .hint = dice},
        {.name = "secondDie", .control = w.secondDie, .rect = {120, 187, 20, 20}, .hint = dice},
        {.name = "thirdDie", .control = w.thirdDie, .rect = {151, 187, 20, 20}, .hint = dice},
        {.name = "stakeButton",
         .control = w.stakeButton,
         .rect = {208, 186, 91, 25},
         .text = "Ставка + 10",
         .hint = "Увеличить ставку",
         .enabled = false},
        {.name = "allInButton",
         .control = w.allInButton,
         .rect = {326, 186, 49, 22},
         .text = "Всё",
         .hint = "Поставить все!!!",
         .enabled = false},
    };
}

class MainWindowLayoutTest : public GameWindowsTest {};

TEST_F(MainWindowLayoutTest, EveryControlStandsAsLaidOut) {
    // Must come first: Layout reads the control pointers out of the finished window.
    CreateWindows();
    for (const Row& row : Layout(*forms.mainWindow)) {
        // Every row fails at the same source lines, so without the name a failure would not tell
        // which control is wrong. The checks are EXPECTs, so one bad row does not hide the rest.
        SCOPED_TRACE(row.name);
        TControl* c = row.control;
        EXPECT_EQ(InClientArea(forms, c), row.rect);
        if (row.color) {
            EXPECT_EQ(c->Color(), *row.color);
        }
        // The font's colour is read from the palette role that Qt paints foreground text with,
        // apart from the background above; bankPanel checks both, red on green.
        if (row.ink) {
            EXPECT_EQ(c->Widget()->palette().color(QPalette::WindowText), ToQColor(*row.ink));
        }
        if (row.text) {
            EXPECT_EQ(TextOf(c), row.text);
        }
        EXPECT_EQ(c->Widget()->toolTip().toStdString(), row.hint);
        EXPECT_EQ(c->Enabled(), row.enabled);
        // isHidden tells of the widget's own flag, where isVisible would also be false for a child
        // of a window not yet shown. Hence each die face needs its own visible = false, whatever
        // its panel's state.
        EXPECT_EQ(!c->Widget()->isHidden(), row.visible);
        EXPECT_EQ(c->Widget()->cursor().shape() == Qt::PointingHandCursor, row.hand);
    }
    for (TImage* image :
         {forms.mainWindow->leftTitleDie, forms.mainWindow->rightTitleDie,
          forms.mainWindow->leftBarDie, forms.mainWindow->rightBarDie, forms.mainWindow->firstDie,
          forms.mainWindow->secondDie, forms.mainWindow->thirdDie, forms.mainWindow->stripImage})
        EXPECT_TRUE(image->Transparent());
    EXPECT_FALSE(forms.mainWindow->mushroomImage->Transparent());
    // Whole fonts are compared, so a change of family, height or weight on one button fails, and
    // the message names it by its caption.
    for (const TButton* button : MainWindowButtons(forms))
        EXPECT_EQ(button->Widget()->font(),
                  ToQFont({.Name = "Comic Sans MS", .Height = 13, .Bold = true}))
            << button->Caption();
    // The credits line's wording is free, but the bar shows one.
    EXPECT_FALSE(ReaderName(*forms.mainWindow->creditsBar).empty());
}

TEST_F(MainWindowLayoutTest, WindowHasFixedSizeCaptionAndClientArea) {
    CreateWindows();
    EXPECT_EQ(forms.mainWindow->Caption(), MainCaption());
    EXPECT_EQ(forms.mainWindow->Widget()->size(), QSize(414, 279));
    // The client area starts 20 px down in the outer window, which makes the outer height 279 + 20
    // = 299 in the checks below.
    EXPECT_EQ(forms.mainWindow->Widget()->mapTo(forms.mainWindow->Window(), QPoint(0, 0)),
              QPoint(0, 20));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(forms.mainWindow->Window()->minimumSize(), QSize(414, 299));
    EXPECT_EQ(forms.mainWindow->Window()->maximumSize(), QSize(414, 299));
    EXPECT_EQ(forms.mainWindow->Widget()->font(), ToQFont({.Name = "MS Sans Serif", .Height = 11}));
    EXPECT_EQ(forms.mainWindow->blinkTimer->Interval(), 2000);
    EXPECT_EQ(forms.mainWindow->rollTimer->Interval(), 100);
}

// The texts as shown, without the marks of the mnemonic letters.
std::vector<std::string> Texts(const QList<QAction*>& actions) {
    std::vector<std::string> texts;
    // iconText falls back to the action's text without its ampersand, so "Вы&ход" is read as
    // "Выход". Separators become "-", which makes their position part of the compared order.
    for (const QAction* action : actions)
        texts.push_back(action->isSeparator() ? "-" : action->iconText().toStdString());
    return texts;
}

TEST_F(MainWindowLayoutTest, MenuHoldsItsItemsInOrder) {
    CreateWindows();
    const auto* bar = forms.mainWindow->Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    using Items = std::vector<std::string>;
    // An ASSERT, because the indexes 0 to 2 below rely on exactly three titles. The parentheses
    // around Items keep the macro from splitting the braced list at its commas; a list of one text
    // needs none.
    ASSERT_EQ(Texts(bar->actions()), (Items{"Игра", "Информация", "Справка"}));
    const QMenu* game = bar->actions()[0]->menu();
    // menu() is null for an action without a submenu, so the test stops here before it would read
    // through it.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Texts(game->actions()), (Items{"Войти", "Новый игрок", "-", "Выход"}));
    const QMenu* information = bar->actions()[1]->menu();
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(Texts(information->actions()), Items{"Лучший результат"});
    // "Справка" acts itself; it opens no submenu.
    EXPECT_EQ(bar->actions()[2]->menu(), nullptr);
    // Every item the bar holds, walked from the bar itself, so that a new one needs no list here.
    for (const QAction* menu : bar->actions()) {
        EXPECT_TRUE(menu->isEnabled()) << menu->text().toStdString();
        // A title that acts itself has no items to walk, but its own enabled state has been
        // checked by now.
        if (!menu->menu()) continue;
        for (const QAction* item : menu->menu()->actions())
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
}

} // namespace
