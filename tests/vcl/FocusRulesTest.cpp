// Where a form's focus goes by itself: to its chosen control, which takes back a focus that
// rests once it works again, and which the player goes on from after leaving a
// dialog or pressing another button.
#include "tests/support/Keys.h"
#include "tests/support/Modal.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/MainWindow.h"
#include "vcl/Panel.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three buttons made in the order first, chosen, last; the middle one is chosen.
class FocusRulesTest : public testing::Test {
protected:
    FocusRulesTest() {
        for (TButton* button : {first, chosen, last})
            button->SetBounds(0, 0, 20, 20);
        form.SetNextControl(chosen);
        SetMainWindow(form.Window());
    }

    void SetUp() override {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window())) << "the form never became active";
    }

    bool Resting() const { return form.Window()->focusWidget() == form.Widget(); }

    TForm form{100, 30};
    TButton* first = new TButton(&form);
    TButton* chosen = new TButton(&form);
    TButton* last = new TButton(&form);
};

TEST_F(FocusRulesTest, ChosenControlTakesBackAFocusThatRests) {
    ASSERT_TRUE(HoldsFocus(*chosen));
    chosen->SetEnabled(false);
    EXPECT_TRUE(Resting());
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_TRUE(Resting()) << "only the chosen control takes it back";
    chosen->SetEnabled(true);
    EXPECT_TRUE(HoldsFocus(*chosen));
}

TEST_F(FocusRulesTest, LeftDialogSendsThePlayerOnFromTheChosenControl) {
    for (const int result : {int(mrCancel), int(mrOk)}) {
        last->SetFocus();
        TForm dialog(50, 20);
        AnswerNextModal([&](QWidget*) { dialog.SetModalResult(result); });
        dialog.ShowModal();
        EXPECT_TRUE(HoldsFocus(*chosen)) << "result " << result;
    }
}

// A resting focus is nowhere in the tab order: Tab from it goes only where the focus would
// go by itself, never to the control after the one that was disabled.
TEST_F(FocusRulesTest, KeysFromARestingFocusGoNowhereElse) {
    last->SetFocus();
    last->SetEnabled(false);
    chosen->SetEnabled(false);
    ASSERT_TRUE(Resting());
    last->SetEnabled(true);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        PressKey(form, key);
        EXPECT_TRUE(Resting()) << "key " << key;
    }
}

TEST_F(FocusRulesTest, PressedButtonSendsThePlayerOnFromTheChosenControl) {
    int pressed = 0;
    last->OnClick = [&] { ++pressed; };
    last->SetFocus();
    PressKey(form, Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(HoldsFocus(*chosen));
    PressKey(form, Qt::Key_Space);
    EXPECT_EQ(pressed, 1) << "the same key again pressed the other button";
}

// A style that draws a focus frame only where the window says the keys moved the focus, as
// styles do that hide the keys' marks until they are used.
class KeysOnlyFocusFrame : public QProxyStyle {
public:
    KeysOnlyFocusFrame() : QProxyStyle(QStyleFactory::create("Windows")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_UnderlineShortcut) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QImage DrawnInThatStyle(const TControl& control) {
    KeysOnlyFocusFrame style;
    control.Widget()->setStyle(&style);
    const QImage drawn = control.Widget()->grab().toImage();
    control.Widget()->setStyle(nullptr);
    return drawn;
}

// The focus the rules put on the chosen control shows its frame as after a Tab, before any
// key: as the window opens, and when the player goes on from the chosen control.
TEST_F(FocusRulesTest, PlacedFocusShowsItsFrame) {
    last->OnClick = [] {};
    for (const char* when : {"as the window opens", "after a click on another button"}) {
        ASSERT_TRUE(HoldsFocus(*chosen)) << when;
        const QImage placed = DrawnInThatStyle(*chosen);
        EXPECT_TRUE(placed != DrawnInThatStyle(*first)) << "no focus frame " << when;
        QTest::mouseClick(last->Widget(), Qt::LeftButton);
    }
}

} // namespace

namespace {

// A form with a pocket-like label and a bank-like panel between two buttons, all tab stops.
class TabStopsTest : public testing::Test {
protected:
    void SetUp() override {
        for (TControl* control : {static_cast<TControl*>(before), static_cast<TControl*>(label),
                                  static_cast<TControl*>(panel), static_cast<TControl*>(after)})
            control->SetBounds(10, 10 + 30 * placed++, 100, 25);
        label->SetCaption("Карман:    20 $");
        label->SetTabStop(true);
        panel->SetCaption("Банк:    0 $");
        panel->SetColor(clGreen);
        panel->SetBevelInner(TBevelCut::Raised);
        panel->SetBevelWidth(3);
        panel->SetTabStop(true);
        form.SetTabOrder({before, label, panel, after});
        form.SetNextControl(before);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    }

    int placed = 0;
    TForm form{120, 130};
    TButton* before = new TButton(&form);
    TLabel* label = new TLabel(&form);
    TPanel* panel = new TPanel(&form);
    TButton* after = new TButton(&form);
};

// The pocket and the bank, which only show, show when they have the keys, as a button does.
TEST_F(TabStopsTest, ShowTheirFocus) {
    for (TControl* stop : {static_cast<TControl*>(label), static_cast<TControl*>(panel)}) {
        before->SetFocus();
        const QImage unfocused = stop->Widget()->grab().toImage();
        stop->SetFocus();
        ASSERT_TRUE(HoldsFocus(*stop));
        EXPECT_TRUE(stop->Widget()->grab().toImage() != unfocused)
            << "no focus frame on " << stop->Widget()->metaObject()->className();
    }
}

// From a place where no key acts, the arrows go along the tab order as Tab and Shift+Tab.
TEST_F(TabStopsTest, ArrowsGoOnAsTabDoes) {
    const struct {
        Qt::Key key;
        TControl* from;
        TControl* to;
    } moves[] = {{Qt::Key_Right, label, panel}, {Qt::Key_Down, label, panel},
                 {Qt::Key_Left, label, before}, {Qt::Key_Up, label, before},
                 {Qt::Key_Right, panel, after}, {Qt::Key_Left, panel, label}};
    for (const auto& move : moves) {
        move.from->SetFocus();
        PressKey(form, move.key);
        EXPECT_TRUE(HoldsFocus(*move.to)) << "key " << move.key;
    }
}

} // namespace
