#include "tests/support/GameWindows.h"
#include "tests/support/Reader.h"
#include "vcl/Fonts.h"
#include "windows/UGrokhty.h"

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
        {"StatusBar1", w.StatusBar1, {0, 260, 414, 19}},
        {"Panel1", w.Panel1, {40, 136, 289, 57}, clBlack, {}, none, {}, true, false},
        {"Image1", w.Image1, {48, 160, 20, 20}, {}, {}, {}, {}, true, false},
        {"Image2", w.Image2, {76, 160, 20, 20}, {}, {}, {}, {}, true, false},
        {"Image3", w.Image3, {104, 160, 20, 20}, {}, {}, {}, {}, true, false},
        {"Image4", w.Image4, {128, 160, 20, 20}, {}, {}, {}, {}, true, false},
        {"Image5", w.Image5, {152, 160, 20, 20}, {}, {}, {}, {}, true, false},
        {"Image6", w.Image6, {176, 160, 20, 20}, {}, {}, {}, {}, true, false},
        {"Panel2", w.Panel2, {0, 0, 414, 260}, clBlue, {}, none},
        {"Image7", w.Image7, {10, 106, 30, 35}},
        {"Image8", w.Image8, {50, 106, 30, 35}},
        {"Image9", w.Image9, {90, 106, 30, 35}},
        {"Image10", w.Image10, {130, 106, 30, 35}},
        {"Panel4", w.Panel4, {5, 5, 404, 46}, clMaroon, {}, none},
        {"Label1", w.Label1, {9, 9, 396, 38}, {}, clYellow, ":)  Г р о х т ы  :)"},
        {"ImL", w.ImL, {23, 18, 20, 20}},
        {"ImR", w.ImR, {367, 18, 20, 20}},
        {"Panel3", w.Panel3, {5, 51, 404, 48}, clGreen, {}, none},
        {"New", w.New, {23, 63, 75, 25}, {}, {}, "Новая", "Начать новую игру", false, true, true},
        {"ImL2", w.ImL2, {139, 64, 20, 20}},
        {"Brosok",
         w.Brosok,
         {165, 63, 75, 25},
         {},
         {},
         "Бросок",
         "Бросить грохты",
         false,
         true,
         true},
        {"ImR2", w.ImR2, {245, 64, 20, 20}},
        {"Exit", w.Exit, {317, 63, 75, 25}, {}, {}, "Выход", "Выход из игры", true, true, true},
        {"Panel5", w.Panel5, {5, 232, 404, 23}, clGreen, {}, none},
        {"Im", w.Im, {7, 233, 400, 20}},
        {"Panel6", w.Panel6, {5, 99, 404, 133}, clMaroon, {}, none},
        {"Panel7", w.Panel7, {7, 101, 63, 129}, clBlack, {}, none},
        {"Igrib", w.Igrib, {23, 149, 30, 35}, {}, {}, {}, "Мухомор я! Что не видишь?! :)"},
        {"Panel8", w.Panel8, {70, 101, 337, 129}, clMaroon, {}, none},
        {"Karman", w.Karman, {78, 109, 321, 23}, {}, clYellow, none, "Ваши деньги"},
        {"Bank", w.Bank, {78, 132, 321, 41}, clGreen, clRed, none, "Ну, давай делай ставку!"},
        {"Panel9", w.Panel9, {78, 173, 105, 49}, clMaroon, {}, none},
        {"k1", w.k1, {89, 187, 20, 20}, {}, {}, {}, dice},
        {"k2", w.k2, {120, 187, 20, 20}, {}, {}, {}, dice},
        {"k3", w.k3, {151, 187, 20, 20}, {}, {}, {}, dice},
        {"Stavka", w.Stavka, {208, 186, 91, 25}, {}, {}, "Ставка + 10", "Увеличить ставку", false},
        {"Vse", w.Vse, {326, 186, 49, 22}, {}, {}, "Всё", "Поставить все!!!", false},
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
    EXPECT_EQ(Tkubik->Caption(), "Grokhty v2.0");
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
