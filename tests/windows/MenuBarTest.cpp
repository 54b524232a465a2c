// The menu bar by the keys alone: F10 and Alt with a letter, on either layout, open a menu;
// the arrows walk the three titles, the command «Справка» among them; and however the bar is
// used, even while the dice roll, the keys come back where the window's rules put them.
#include "game/GameState.h"
#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Keys.h"
#include "tests/support/Modal.h"
#include "tests/support/Throws.h"
#include "windows/HelpWindow.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <utility>
#include <vector>

namespace {

class MenuBarTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenActiveMainWindow());
        StartPlaying(forms, "Вася");
    }
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* text = "";
};

void Press(const GameForms& forms, const Key& key) {
    QTest::sendKeyEvent(QTest::Click, forms.mainWindow->Window()->windowHandle(), key.key,
                        QString::fromUtf8(key.text), key.modifiers);
    QCoreApplication::processEvents();
}

// What the bar shows: the title of the open menu, or of the highlighted command, or nothing.
std::string BarShows(const GameForms& forms) {
    const QMenuBar* bar = forms.mainWindow->Window()->findChild<QMenuBar*>();
    const QAction* title = bar->activeAction();
    return title ? title->text().remove('&').toStdString() : "";
}

bool MenuOpen() {
    return QApplication::activePopupWidget() != nullptr;
}

const Key kAlt{Qt::Key_Alt, Qt::AltModifier};
const Key kEscape{Qt::Key_Escape};
const Key kF10{Qt::Key_F10};

struct LeavingCase {
    const char* label;
    std::vector<Key> keys;
};

class LeavingTest : public MenuBarTest, public testing::WithParamInterface<LeavingCase> {};

// However the bar was used, ready or while the dice roll, no menu stays open, the bar holds
// no keys, and Space stakes again once the throw has settled.
TEST_P(LeavingTest, KeysComeBackToTheStake) {
    for (const bool rolling : {false, true}) {
        // A new game, so that the pocket holds a stake after the throw whatever the dice.
        if (rolling) {
            forms.mainWindow->onNewGame();
            StakeAndThrow(forms);
        }
        for (const Key& key : GetParam().keys)
            Press(forms, key);
        if (rolling) TickRoll(forms, kThrowTicks);
        EXPECT_FALSE(MenuOpen()) << "rolling " << rolling;
        EXPECT_EQ(BarShows(forms), "") << "rolling " << rolling;
        ASSERT_TRUE(HoldsFocus(*forms.mainWindow->stakeButton)) << "rolling " << rolling;
        const Money bank = forms.mainWindow->game().bank;
        Press(forms, {Qt::Key_Space, Qt::NoModifier, " "});
        EXPECT_EQ(forms.mainWindow->game().bank, bank + 10) << "rolling " << rolling;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bar, LeavingTest,
    testing::Values(LeavingCase{"BareAlt", {kAlt}}, LeavingCase{"AltTwice", {kAlt, kAlt}},
                    LeavingCase{"AltEscape", {kAlt, kEscape}},
                    LeavingCase{"F10Escape", {kF10, kEscape}},
                    LeavingCase{"F10EscapeEscape", {kF10, kEscape, kEscape}},
                    LeavingCase{"WalkedToHelpEscape",
                                {kF10, {Qt::Key_Right}, {Qt::Key_Right}, kEscape}}),
    ByLabel);

// F10 opens «Игра»; Right and Left go through «Информация» and «Справка», a command of the
// bar that opens no menu, and round again.
TEST_F(MenuBarTest, ArrowsWalkTheThreeTitlesAndBack) {
    Press(forms, kF10);
    const std::vector<std::pair<Qt::Key, std::string>> walk{
        {Qt::Key_Right, "Информация"}, {Qt::Key_Right, "Справка"},   {Qt::Key_Right, "Игра"},
        {Qt::Key_Left, "Справка"},     {Qt::Key_Left, "Информация"}, {Qt::Key_Left, "Игра"}};
    EXPECT_EQ(BarShows(forms), "Игра");
    EXPECT_TRUE(MenuOpen());
    for (const auto& [key, title] : walk) {
        Press(forms, {key});
        EXPECT_EQ(BarShows(forms), title) << "after " << key;
        EXPECT_EQ(MenuOpen(), title != "Справка") << "at " << title;
    }
    Press(forms, kEscape);
}

// Through the whole walk the window's keys stay with the bar. Qt gives them back to the
// window's focus widget as one menu closes for the next, and tells a reader of that widget
// as it does; a reader says it, as if the menus had gone. Escape hands them to the stake.
TEST_F(MenuBarTest, WalkKeepsTheWindowsKeysOnTheBar) {
    const QMenuBar* bar = forms.mainWindow->Window()->findChild<QMenuBar*>();
    const std::vector<std::pair<Key, std::string>> walk{{kF10, "Игра"},
                                                        {{Qt::Key_Right}, "Информация"},
                                                        {{Qt::Key_Right}, "Справка"},
                                                        {{Qt::Key_Left}, "Информация"},
                                                        {{Qt::Key_Left}, "Игра"}};
    for (const auto& [key, title] : walk) {
        Press(forms, key);
        QCoreApplication::processEvents();
        ASSERT_EQ(BarShows(forms), title);
        const QWidget* keys = forms.mainWindow->Window()->focusWidget();
        EXPECT_EQ(keys, bar) << "at " << title << " the keys are on "
                             << (keys ? keys->metaObject()->className() : "nothing");
    }
    Press(forms, kEscape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(HoldsFocus(*forms.mainWindow->stakeButton));
}

// Enter on «Справка», reached by the arrows, opens the help.
TEST_F(MenuBarTest, EnterOnHelpReachedByArrowsOpensIt) {
    bool opened = false;
    AnswerNextModal([&](QWidget* modal) {
        opened = modal == forms.helpWindow->Window();
        modal->close();
    });
    for (const Key& key : {kF10, Key{Qt::Key_Left}, Key{Qt::Key_Return}})
        Press(forms, key);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(HoldsFocus(*forms.mainWindow->stakeButton));
}

struct LetterCase {
    const char* label;
    Key key;
    const char* title;
};

class LetterTest : public MenuBarTest, public testing::WithParamInterface<LetterCase> {};

// Alt and a letter open its menu, typed on the Russian layout or by the same key on the Latin.
TEST_P(LetterTest, OpensTheMenuOfTheLetterOnTheKey) {
    Press(forms, GetParam().key);
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(BarShows(forms), GetParam().title);
    Press(forms, kEscape);
    EXPECT_TRUE(HoldsFocus(*forms.mainWindow->stakeButton));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LetterTest,
    testing::Values(LetterCase{"RussianI", {Qt::Key(U'И'), Qt::AltModifier, "и"}, "Игра"},
                    LetterCase{"LatinB", {Qt::Key_B, Qt::AltModifier, "b"}, "Игра"},
                    LetterCase{"RussianN", {Qt::Key(U'Н'), Qt::AltModifier, "н"}, "Информация"},
                    LetterCase{"LatinY", {Qt::Key_Y, Qt::AltModifier, "y"}, "Информация"}),
    ByLabel);

} // namespace
