// Keys at random, from random states: a seeded run presses a few hundred of the keys a
// player has (Tab, Shift+Tab, the arrows, Space, Enter, Escape, Alt, F10, Alt and a letter,
// F1, Ctrl+H, Ctrl+N, Ctrl+O, minimize and restore), with the dice rolling on between them,
// under the windows too, and checks after every key that each settled throw was said once,
// that after a settle, a closed window or a left menu the focus is where the rules put it,
// and that no single key from a game button reaches «Выход». Every run prints its seed;
// GROKHTY_KEYS_SEED=N replays one.
#include "game/GameState.h"
#include "players/NameDialog.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Keys.h"
#include "tests/support/Modal.h"
#include "tests/support/Reader.h"
#include "tests/support/Seed.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kKeys = 1000;

// Counts the settled throws that a reader has been told, as the window's notice appears.
class ThrowsTold : public QObject {
public:
    explicit ThrowsTold(QAccessibleInterface* notice) : notice_(notice) {
        notice_->object()->installEventFilter(this);
    }

    int told = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A window brought back shows its children again, which a reader is not told.
        if (event->type() == QEvent::Show && !event->spontaneous())
            told += static_cast<int>(notice_->text(QAccessible::Name).count("Выпало"));
        return false;
    }

private:
    QAccessibleInterface* notice_;
};

enum class Step { Key, Letter, Bar, Window, NameDialog, Minimize };

struct Move {
    // How often the player presses it, against the others.
    double weight;
    Step step;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* text = "";
};

const Move kMoves[] = {
    {6, Step::Key, Qt::Key_Tab},
    {1, Step::Key, Qt::Key_Backtab, Qt::ShiftModifier},
    {1, Step::Key, Qt::Key_Left},
    {1, Step::Key, Qt::Key_Right},
    {1, Step::Key, Qt::Key_Up},
    {1, Step::Key, Qt::Key_Down},
    {6, Step::Key, Qt::Key_Space, Qt::NoModifier, " "},
    {1, Step::Key, Qt::Key_Return},
    {1, Step::Key, Qt::Key_Escape},
    {1, Step::Key, Qt::Key_Alt, Qt::AltModifier},
    {1, Step::Bar, Qt::Key_F10},
    {1, Step::Letter, Qt::Key(U'И'), Qt::AltModifier, "и"},
    {1, Step::Letter, Qt::Key_B, Qt::AltModifier, "b"},
    {1, Step::Letter, Qt::Key(U'Н'), Qt::AltModifier, "н"},
    {1, Step::Window, Qt::Key_F1},
    {1, Step::Window, Qt::Key_H, Qt::ControlModifier},
    {1, Step::NameDialog, Qt::Key_N, Qt::ControlModifier},
    {1, Step::NameDialog, Qt::Key_O, Qt::ControlModifier},
    {1, Step::Minimize},
};

class RandomKeysTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenActiveMainWindow());
        StartPlaying(forms, "Вася");
    }

    // The roll timer's ticks, counting the throws they settle.
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            const bool rolled = forms.mainWindow->game().rolling;
            forms.mainWindow->onRollTick();
            settled_ += rolled && !forms.mainWindow->game().rolling;
        }
    }

    void Press(const Move& move) {
        QTest::sendKeyEvent(QTest::Click, forms.mainWindow->Window()->windowHandle(), move.key,
                            QString::fromUtf8(move.text), move.modifiers);
        QCoreApplication::processEvents();
    }

    // A window or a menu is left as the player leaves it, the dice rolling on meanwhile.
    void Do(const Move& move, int ticksUnder) {
        switch (move.step) {
        case Step::Key:
            return Press(move);
        case Step::Letter:
        case Step::Bar:
            Press(move);
            Tick(ticksUnder);
            return Press({1, Step::Key, Qt::Key_Escape});
        case Step::Window:
            AnswerNextModal([this, ticksUnder](QWidget* modal) {
                Tick(ticksUnder);
                modal->close();
            });
            return Press(move);
        case Step::NameDialog:
            // «Новый игрок» registers a player of a name of his own; «Войти» is left.
            AnswerNextModal([this, ticksUnder, registers = move.key == Qt::Key_N](QWidget* modal) {
                Tick(ticksUnder);
                if (!registers) {
                    modal->close();
                    return;
                }
                TypeKeys(*forms.nameDialog, "Игрок" + std::to_string(++players_));
                forms.nameDialog->okButton->Click();
            });
            return Press(move);
        case Step::Minimize:
            forms.mainWindow->Window()->showMinimized();
            Tick(ticksUnder);
            forms.mainWindow->Window()->showNormal();
            forms.mainWindow->Window()->activateWindow();
            QCoreApplication::processEvents();
            return;
        }
    }

    int settled_ = 0;
    int players_ = 0;
};

bool OnGameButton(const GameForms& forms) {
    for (const TButton* button : {forms.mainWindow->newGameButton, forms.mainWindow->throwButton,
                                  forms.mainWindow->stakeButton, forms.mainWindow->allInButton})
        if (HoldsFocus(*button)) return true;
    return false;
}

// Where the rules put the focus: on the stake while it is on, else on the window itself.
bool FocusWhereTheRulesPutIt(const GameForms& forms) {
    if (forms.mainWindow->stakeButton->Enabled()) return HoldsFocus(*forms.mainWindow->stakeButton);
    return forms.mainWindow->Window()->focusWidget() == forms.mainWindow->Widget();
}

TEST_F(RandomKeysTest, ThrowsAreToldOnceAndTheFocusKeepsToTheRules) {
    const unsigned seed = TestSeed("GROKHTY_KEYS_SEED");
    std::mt19937 random(seed);
    std::vector<double> weights;
    for (const Move& move : kMoves)
        weights.push_back(move.weight);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    ThrowsTold throws(ReaderNotice(forms.mainWindow->Window()));
    for (int i = 0; i < kKeys; ++i) {
        Move move = kMoves[pick(random)];
        const bool onExit = HoldsFocus(*forms.mainWindow->exitButton);
        // Space or Enter on «Выход» ends the process, as it should; the player goes on instead.
        if (onExit && (move.key == Qt::Key_Space || move.key == Qt::Key_Return))
            move = {1, Step::Key, Qt::Key_Tab};
        const int ticksUnder = std::uniform_int_distribution(0, 16)(random);
        const bool fromGameButton = OnGameButton(forms);
        Do(move, ticksUnder);
        // A throw that settles while the focus rests gives it to the stake; one that settles
        // after a login or registration, which let the player tab on, leaves it with him.
        const bool rested = forms.mainWindow->Window()->focusWidget() == forms.mainWindow->Widget();
        const int settledBefore = settled_;
        if (move.step == Step::Key) Tick(std::uniform_int_distribution(0, 6)(random));
        const std::string at = "key " + std::to_string(i) + " (" + std::to_string(move.key) +
                               "), seed " + std::to_string(seed);
        ASSERT_FALSE(QApplication::activePopupWidget()) << at;
        ASSERT_TRUE(forms.mainWindow->Window()->isActiveWindow()) << at;
        ASSERT_EQ(throws.told, settled_) << "throws told, " << at;
        if (move.step == Step::Key && fromGameButton) {
            ASSERT_FALSE(HoldsFocus(*forms.mainWindow->exitButton))
                << "one key from a game button, " << at;
        }
        // A window brought back keeps the focus where the player left it.
        const bool left = move.step != Step::Key && move.step != Step::Minimize;
        if (left || (rested && settled_ != settledBefore)) {
            ASSERT_TRUE(FocusWhereTheRulesPutIt(forms))
                << "focus after a window, menu or settle, on "
                << forms.mainWindow->Window()->focusWidget()->metaObject()->className() << ", "
                << at;
        }
    }
}

} // namespace
