// Where a form's focus goes by itself: to its chosen control, which takes back a focus that
// rests once it works again, and which the player goes on from after confirming a dialog.
#include "tests/support/Keys.h"
#include "tests/support/Modal.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/MainWindow.h"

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    }

    bool Resting() const { return form.Window()->focusWidget() == form.Widget(); }

    TForm form{100, 30};
    TButton* first = new TButton(&form);
    TButton* chosen = new TButton(&form);
    TButton* last = new TButton(&form);
};

TEST_F(FocusRulesTest, ChosenControlTakesBackAFocusThatRests) {
    ASSERT_TRUE(chosen->Focused());
    chosen->SetEnabled(false);
    EXPECT_TRUE(Resting());
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_TRUE(Resting()) << "only the chosen control takes it back";
    chosen->SetEnabled(true);
    EXPECT_TRUE(chosen->Focused());
}

TEST_F(FocusRulesTest, ConfirmedDialogSendsThePlayerOnFromTheChosenControl) {
    for (const int result : {int(mrCancel), int(mrOk)}) {
        last->SetFocus();
        TForm dialog(50, 20);
        AnswerNextModal([&](QWidget*) { dialog.SetModalResult(result); });
        dialog.ShowModal();
        EXPECT_EQ(chosen->Focused(), result == mrOk) << "result " << result;
        EXPECT_EQ(last->Focused(), result != mrOk) << "result " << result;
    }
}

TEST_F(FocusRulesTest, TabGoesInTheOrderGiven) {
    form.SetTabOrder({last, first, chosen});
    last->SetFocus();
    for (TButton* next : {first, chosen, last}) {
        PressKey(form, Qt::Key_Tab);
        EXPECT_TRUE(next->Focused());
    }
}

} // namespace
