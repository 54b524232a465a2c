// Where a form's focus goes by itself: to its chosen control, which takes back a focus that
// rests once it works again, and which the player goes on from after leaving a
// dialog or pressing another button.
#include "tests/support/Keys.h"
#include "tests/support/Modal.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/MainWindow.h"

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
