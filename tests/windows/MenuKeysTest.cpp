#include "players/NameDialog.h"
#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Keys.h"
#include "tests/support/Modal.h"
#include "tests/support/PlayDir.h"
#include "windows/BestResultWindow.h"
#include "windows/HelpWindow.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <set>

namespace {

class MenuKeysTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenActiveMainWindow());
    }
};

// What a key of the main window opened, and whether Escape closed it.
struct Opened {
    QWidget* window = nullptr;
    std::string caption;
    bool closedByEscape = false;
};

// Presses Escape in the window that press opens, which should be form.
Opened AnswerWithEscape(const TForm& form, const std::function<void()>& press) {
    Opened opened;
    AnswerNextModal([&](QWidget* modal) {
        opened.window = modal;
        opened.caption = modal->windowTitle().toStdString();
        QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
        opened.closedByEscape = form.ModalResult() == mrCancel;
        // The name dialog stays open on Escape: its close box closes it.
        if (!opened.closedByEscape) modal->close();
    });
    press();
    return opened;
}

struct ShortCut {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TForm* (*window)(const GameForms& forms);
    const char* caption;
    bool escapeCloses;
};

class ShortCutTest : public MenuKeysTest, public testing::WithParamInterface<ShortCut> {};

TEST_P(ShortCutTest, OpensItsWindowWhichEscapeClosesUnlessItAsksForAName) {
    const ShortCut& s = GetParam();
    const Opened opened = AnswerWithEscape(
        *s.window(forms), [&] { PressKey(*forms.mainWindow, s.key, s.modifiers); });
    EXPECT_EQ(opened.window, s.window(forms)->Window());
    EXPECT_EQ(opened.caption, s.caption);
    EXPECT_EQ(opened.closedByEscape, s.escapeCloses);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCutTest,
    testing::Values(
        ShortCut{"F1", Qt::Key_F1, Qt::NoModifier,
                 [](const GameForms& forms) -> TForm* { return forms.helpWindow; }, "Help", true},
        ShortCut{"CtrlH", Qt::Key_H, Qt::ControlModifier,
                 [](const GameForms& forms) -> TForm* { return forms.bestResultWindow; },
                 "Лучший результат! :))", true},
        ShortCut{"CtrlN", Qt::Key_N, Qt::ControlModifier,
                 [](const GameForms& forms) -> TForm* { return forms.nameDialog; },
                 "Регистрация нового игрока", false},
        ShortCut{"CtrlO", Qt::Key_O, Qt::ControlModifier,
                 [](const GameForms& forms) -> TForm* { return forms.nameDialog; }, "Вход в игру",
                 false}),
    ByLabel);

// Ctrl+Q is the shortcut of the item «Выход» itself, so it runs the item's own handler.
TEST_F(MenuKeysTest, CtrlQChoosesExitAndEndsWithStatusOne) {
    const QAction* exit =
        forms.mainWindow->Window()->findChild<QMenuBar*>()->actions()[0]->menu()->actions().back();
    EXPECT_EQ(exit->text().toStdString(), "Вы&ход");
    EXPECT_EQ(exit->shortcut().toString(QKeySequence::PortableText).toStdString(), "Ctrl+Q");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PressKey(*forms.mainWindow, Qt::Key_Q, Qt::ControlModifier),
                testing::ExitedWithCode(1), "");
}

// The key code of Alt and «Н» as Qt reports it: the letter's own on a Cyrillic layout alone,
// the Latin key at the same place when a Latin layout is installed too.
class MnemonicTest : public MenuKeysTest, public testing::WithParamInterface<Qt::Key> {};

// Alt and a letter of the bar open its menu; a letter of the open menu chooses its item.
TEST_P(MnemonicTest, AltAndTheLettersReachTheBestResult) {
    const Opened opened = AnswerWithEscape(*forms.bestResultWindow, [this] {
        QTest::sendKeyEvent(QTest::Click, forms.mainWindow->Window()->windowHandle(), GetParam(),
                            "н", Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "no menu opened";
        QTest::sendKeyEvent(QTest::Click, popup->windowHandle(), Qt::Key(U'Л'), "л",
                            Qt::NoModifier);
    });
    EXPECT_EQ(opened.window, forms.bestResultWindow->Window());
}

INSTANTIATE_TEST_SUITE_P(KeyCodes, MnemonicTest, testing::Values(Qt::Key(U'Н'), Qt::Key_Y),
                         [](const auto& key) {
                             return key.param == Qt::Key_Y ? "LatinKey" : "CyrillicKey";
                         });

std::vector<std::string> Mnemonics(const QList<QAction*>& actions) {
    std::vector<std::string> letters;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            letters.push_back(QKeySequence::mnemonic(action->text()).toString().toStdString());
    return letters;
}

// Every caption on the bar and in each menu has a letter, and no two share one.
TEST_F(MenuKeysTest, EveryMenuMarksADifferentLetterInEachCaption) {
    const auto* bar = forms.mainWindow->Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (const QList<QAction*>& menu : {bar->actions(), bar->actions()[0]->menu()->actions(),
                                        bar->actions()[1]->menu()->actions()}) {
        const std::vector<std::string> letters = Mnemonics(menu);
        for (const std::string& letter : letters)
            EXPECT_FALSE(letter.empty());
        EXPECT_EQ(std::set(letters.begin(), letters.end()).size(), letters.size())
            << testing::PrintToString(letters);
    }
}

} // namespace
