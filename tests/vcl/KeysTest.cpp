/*
 * Sends synthetic keys to forms and checks what their buttons, modal loop and menus make of them.
 * The button cases run twice from one table: once through PressKey on the form, which has to find
 * the focused button, and once as raw QKeyEvents sent straight to that button's widget, so that
 * the repeat flag can be set. The Escape test works from inside the form's own modal loop. The
 * menu tests read captions back without their mark and choose an item by its shortcut.
 */
#include "tests/support/Keys.h"
#include "tests/support/Cases.h"
#include "tests/support/Modal.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct ButtonKey {
    const char* label;
    Qt::Key key;
    // The clicks expected of the first button, for a single press and for a held key alike; 0
    // stands for a key that must not click it.
    int clicks;
};

// Two buttons; the first holds the focus.
class ButtonKeysTest : public testing::TestWithParam<ButtonKey> {
protected:
    ButtonKeysTest() {
        first->SetBounds(0, 0, 40, 20);
        second->SetBounds(50, 0, 40, 20);
        first->OnClick = [this] { ++firstClicks; };
        second->OnClick = [this] { ++secondClicks; };
        // The form is shown before the focus is set, since Qt gives the keyboard focus only within
        // a visible, active window.
        form.Show();
        first->SetFocus();
    }

    // Declared before the buttons, because members are built in order and each button takes the
    // form as its parent. The form also deletes them, so the raw pointers are not deleted here.
    TForm form{100, 30};
    TButton* first = new TButton(&form);
    TButton* second = new TButton(&form);
    int firstClicks = 0;
    int secondClicks = 0;
};

TEST_P(ButtonKeysTest, OnlyTheFocusedButtonAndOnlyItsKeysClick) {
    PressKey(form, GetParam().key);
    EXPECT_EQ(firstClicks, GetParam().clicks);
    EXPECT_EQ(secondClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeysTest,
                         testing::Values(ButtonKey{"Space", Qt::Key_Space, 1},
                                         ButtonKey{"Return", Qt::Key_Return, 1},
                                         ButtonKey{"KeypadEnter", Qt::Key_Enter, 1},
                                         ButtonKey{"Escape", Qt::Key_Escape, 0},
                                         ButtonKey{"Letter", Qt::Key_A, 0}),
                         ByLabel);

// A held key repeats: the desktop sends it again and again, each one marked as a repeat,
// and lets it go at the end. The button clicks once, not once a repeat.
TEST_P(ButtonKeysTest, HeldKeyClicksOnce) {
    const Qt::Key key = GetParam().key;
    QWidget* focused = first->Widget();
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(focused, &event);
    };
    send(QEvent::KeyPress, false);
    // Five repeats send five releases before the real one, so a button that ignored the repeat
    // mark and clicked on every release would count 6, not 1.
    for (int repeat = 0; repeat < 5; ++repeat) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(firstClicks, GetParam().clicks);
    EXPECT_EQ(secondClicks, 0);
}

// Escape closes only a window that asks for it, and then as its close box does.
TEST(EscapeTest, ClosesAWindowThatAsksForItAsItsCloseBoxDoes) {
    for (bool closes : {false, true}) {
        TForm form(100, 30);
        form.SetClosesOnEscape(closes);
        bool openAfterEscape = true;
        AnswerNextModal([&](QWidget* modal) {
            PressKey(form, Qt::Key_Escape);
            openAfterEscape = form.ModalResult() == mrNone;
            // An ignored Escape leaves the loop running, so the window is closed here; otherwise
            // ShowModal would not return. Both rounds therefore end in mrCancel, and
            // openAfterEscape tells them apart.
            if (openAfterEscape) modal->close();
        });
        EXPECT_EQ(form.ShowModal(), mrCancel);
        EXPECT_EQ(openAfterEscape, !closes) << "closes on Escape: " << closes;
    }
}

struct Caption {
    const char* marked;
    const char* shown;
};

// GoogleTest finds this by argument lookup and names a failing case by its marked text instead of
// dumping the struct's bytes.
void PrintTo(const Caption& c, std::ostream* os) {
    *os << c.marked;
}

class MenuCaptionTest : public testing::TestWithParam<Caption> {};

// The mark of the mnemonic letter is not part of the caption; a doubled one is the sign.
TEST_P(MenuCaptionTest, ShowsTheCaptionWithoutTheMnemonicMark) {
    TForm form(100, 30);
    TMenuItem* menu = form.CreateMainMenu()->AddSubmenu(GetParam().marked);
    TMenuItem* item = menu->Add(GetParam().marked, [] {});
    EXPECT_EQ(menu->Caption(), GetParam().shown);
    EXPECT_EQ(item->Caption(), GetParam().shown);
}

// In "&&&a" the first two signs make one literal sign and the third marks the letter, which leaves
// "&a". The sign in "end&" has no letter after it and stays.
INSTANTIATE_TEST_SUITE_P(Captions, MenuCaptionTest,
                         testing::Values(Caption{"&Игра", "Игра"}, Caption{"Вы&ход", "Выход"},
                                         Caption{"a&&b", "a&b"}, Caption{"&&&a", "&a"},
                                         Caption{"end&", "end&"}, Caption{"plain", "plain"}));

TEST(MenuShortCutTest, ItemKeepsItsKeysAndTheyChooseIt) {
    TForm form(100, 30);
    int chosen = 0;
    TMenuItem* item = form.CreateMainMenu()->AddSubmenu("&Menu")->Add("&Item", [&] { ++chosen; });
    item->SetShortCut("Ctrl+Q");
    EXPECT_EQ(item->ShortCut(), "Ctrl+Q");
    form.Show();
    PressKey(form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(chosen, 1);
}

} // namespace
