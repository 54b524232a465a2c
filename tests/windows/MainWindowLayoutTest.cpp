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
    const char* name;
    TControl* control;
    QRect rect; // in the window's client area
    std::optional<TColor> color = {};
    std::optional<TColor> ink = {}; // the font's colour
    std::optional<std::string> text = {};
    std::string hint = {};
    bool enabled = true;
    bool visible = true;
    bool hand = false;
};

std::optional<std::string> TextOf(TControl* control) {
    if (auto* label = dynamic_cast<TLabel*>(control)) return label->Caption();
    if (auto* button = dynamic_cast<TButton*>(control)) return button->Caption();
    if (auto* panel = dynamic_cast<TPanel*>(control)) return panel->Caption();
    return std::nullopt;
}

QRect InClientArea(TControl* control) {
    return {control->Widget()->mapTo(Tkubik->Widget(), QPoint(0, 0)), control->Widget()->size()};
}

// Worked out by hand: a single border is a 2-px edge outside the client area, and an
// aligned child fills what lies inside that edge and the bevels.
std::vector<Row> Layout(TTkubik& w) {
    const std::string none;
    const std::string dice = "Грохты";
    return {
        {.name = "StatusBar1", .control = w.StatusBar1, .rect = {0, 260, 414, 19}},
        {.name = "Panel1",
         .control = w.Panel1,
         .rect = {40, 136, 289, 57},
         .color = clBlack,
         .text = none,
         .visible = false},
        {.name = "Image1", .control = w.Image1, .rect = {48, 160, 20, 20}, .visible = false},
        {.name = "Image2", .control = w.Image2, .rect = {76, 160, 20, 20}, .visible = false},
        {.name = "Image3", .control = w.Image3, .rect = {104, 160, 20, 20}, .visible = false},
        {.name = "Image4", .control = w.Image4, .rect = {128, 160, 20, 20}, .visible = false},
        {.name = "Image5", .control = w.Image5, .rect = {152, 160, 20, 20}, .visible = false},
        {.name = "Image6", .control = w.Image6, .rect = {176, 160, 20, 20}, .visible = false},
        {.name = "Panel2",
         .control = w.Panel2,
         .rect = {0, 0, 414, 260},
         .color = clBlue,
         .text = none},
        {.name = "Image7", .control = w.Image7, .rect = {10, 106, 30, 35}},
        {.name = "Image8", .control = w.Image8, .rect = {50, 106, 30, 35}},
        {.name = "Image9", .control = w.Image9, .rect = {90, 106, 30, 35}},
        {.name = "Image10", .control = w.Image10, .rect = {130, 106, 30, 35}},
        {.name = "Panel4",
         .control = w.Panel4,
         .rect = {5, 5, 404, 46},
         .color = clMaroon,
         .text = none},
        {.name = "Label1",
         .control = w.Label1,
         .rect = {9, 9, 396, 38},
         .ink = clYellow,
         .text = ":)  Г р о х т ы  :)"},
        {.name = "ImL", .control = w.ImL, .rect = {23, 18, 20, 20}},
        {.name = "ImR", .control = w.ImR, .rect = {367, 18, 20, 20}},
        {.name = "Panel3",
         .control = w.Panel3,
         .rect = {5, 51, 404, 48},
         .color = clGreen,
         .text = none},
        {.name = "New",
         .control = w.New,
         .rect = {23, 63, 75, 25},
         .text = "Новая",
         .hint = "Начать новую игру",
         .enabled = false,
         .hand = true},
        {.name = "ImL2", .control = w.ImL2, .rect = {139, 64, 20, 20}},
        {.name = "Brosok",
         .control = w.Brosok,
         .rect = {165, 63, 75, 25},
         .text = "Бросок",
         .hint = "Бросить грохты",
         .enabled = false,
         .hand = true},
        {.name = "ImR2", .control = w.ImR2, .rect = {245, 64, 20, 20}},
        {.name = "Exit",
         .control = w.Exit,
         .rect = {317, 63, 75, 25},
         .text = "Выход",
         .hint = "Выход из игры",
         .hand = true},
        {.name = "Panel5",
         .control = w.Panel5,
         .rect = {5, 232, 404, 23},
         .color = clGreen,
         .text = none},
        {.name = "Im", .control = w.Im, .rect = {7, 233, 400, 20}},
        {.name = "Panel6",
         .control = w.Panel6,
         .rect = {5, 99, 404, 133},
         .color = clMaroon,
         .text = none},
        {.name = "Panel7",
         .control = w.Panel7,
         .rect = {7, 101, 63, 129},
         .color = clBlack,
         .text = none},
        {.name = "Igrib",
         .control = w.Igrib,
         .rect = {23, 149, 30, 35},
         .hint = "Мухомор я! Что не видишь?! :)"},
        {.name = "Panel8",
         .control = w.Panel8,
         .rect = {70, 101, 337, 129},
         .color = clMaroon,
         .text = none},
        {.name = "Karman",
         .control = w.Karman,
         .rect = {78, 109, 321, 23},
         .ink = clYellow,
         .text = none,
         .hint = "Ваши деньги"},
        {.name = "Bank",
         .control = w.Bank,
         .rect = {78, 132, 321, 41},
         .color = clGreen,
         .ink = clRed,
         .text = none,
         .hint = "Ну, давай делай ставку!"},
        {.name = "Panel9",
         .control = w.Panel9,
         .rect = {78, 173, 105, 49},
         .color = clMaroon,
         .text = none},
        {.name = "k1", .control = w.k1, .rect = {89, 187, 20, 20}, .hint = dice},
        {.name = "k2", .control = w.k2, .rect = {120, 187, 20, 20}, .hint = dice},
        {.name = "k3", .control = w.k3, .rect = {151, 187, 20, 20}, .hint = dice},
        {.name = "Stavka",
         .control = w.Stavka,
         .rect = {208, 186, 91, 25},
         .text = "Ставка + 10",
         .hint = "Увеличить ставку",
         .enabled = false},
        {.name = "Vse",
         .control = w.Vse,
         .rect = {326, 186, 49, 22},
         .text = "Всё",
         .hint = "Поставить все!!!",
         .enabled = false},
    };
}

class MainWindowLayoutTest : public GameWindowsTest {};

TEST_F(MainWindowLayoutTest, EveryControlStandsAsLaidOut) {
    CreateWindows();
    for (const Row& row : Layout(*Tkubik)) {
        SCOPED_TRACE(row.name);
        TControl* c = row.control;
        EXPECT_EQ(InClientArea(c), row.rect);
        if (row.color) {
            EXPECT_EQ(c->Color(), *row.color);
        }
        if (row.ink) {
            EXPECT_EQ(c->Widget()->palette().color(QPalette::WindowText), ToQColor(*row.ink));
        }
        if (row.text) {
            EXPECT_EQ(TextOf(c), row.text);
        }
        EXPECT_EQ(c->Widget()->toolTip().toStdString(), row.hint);
        EXPECT_EQ(c->Enabled(), row.enabled);
        EXPECT_EQ(!c->Widget()->isHidden(), row.visible);
        EXPECT_EQ(c->Widget()->cursor().shape() == Qt::PointingHandCursor, row.hand);
    }
    for (TImage* image : {Tkubik->ImL, Tkubik->ImR, Tkubik->ImL2, Tkubik->ImR2, Tkubik->k1,
                          Tkubik->k2, Tkubik->k3, Tkubik->Im})
        EXPECT_TRUE(image->Transparent());
    EXPECT_FALSE(Tkubik->Igrib->Transparent());
    for (const TButton* button : MainWindowButtons())
        EXPECT_EQ(button->Widget()->font(),
                  ToQFont({.Name = "Comic Sans MS", .Height = 13, .Bold = true}))
            << button->Caption();
    // The credits line's wording is free, but the bar shows one.
    EXPECT_FALSE(ReaderName(*Tkubik->StatusBar1).empty());
}

TEST_F(MainWindowLayoutTest, WindowHasFixedSizeCaptionAndClientArea) {
    CreateWindows();
    EXPECT_EQ(Tkubik->Caption(), MainCaption());
    EXPECT_EQ(Tkubik->Widget()->size(), QSize(414, 279));
    EXPECT_EQ(Tkubik->Widget()->mapTo(Tkubik->Window(), QPoint(0, 0)), QPoint(0, 20));
    EXPECT_EQ(Tkubik->Window()->minimumSize(), QSize(414, 299));
    EXPECT_EQ(Tkubik->Window()->maximumSize(), QSize(414, 299));
    EXPECT_EQ(Tkubik->Widget()->font(), ToQFont({.Name = "MS Sans Serif", .Height = 11}));
    EXPECT_EQ(Tkubik->Timer1->Interval(), 2000);
    EXPECT_EQ(Tkubik->Timer2->Interval(), 100);
}

// The texts as shown, without the marks of the mnemonic letters.
std::vector<std::string> Texts(const QList<QAction*>& actions) {
    std::vector<std::string> texts;
    for (const QAction* action : actions)
        texts.push_back(action->isSeparator() ? "-" : action->iconText().toStdString());
    return texts;
}

TEST_F(MainWindowLayoutTest, MenuHoldsItsItemsInOrder) {
    CreateWindows();
    const auto* bar = Tkubik->Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    using Items = std::vector<std::string>;
    ASSERT_EQ(Texts(bar->actions()), (Items{"Игра", "Информация", "Справка"}));
    const QMenu* game = bar->actions()[0]->menu();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Texts(game->actions()), (Items{"Войти", "Новый игрок", "-", "Выход"}));
    const QMenu* information = bar->actions()[1]->menu();
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(Texts(information->actions()), Items{"Лучший результат"});
    // "Справка" acts itself; it opens no submenu.
    EXPECT_EQ(bar->actions()[2]->menu(), nullptr);
    for (TMenuItem* item : {Tkubik->N1, Tkubik->MOpen, Tkubik->MNew, Tkubik->MExit, Tkubik->N2,
                            Tkubik->MLuch, Tkubik->MHelp})
        EXPECT_TRUE(item->Enabled()) << item->Caption();
}

} // namespace
