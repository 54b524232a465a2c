/*
 * Runs a form's modal loop to its end in two ways, by a result set from a timer and by the close
 * box, and checks the result and that the window is hidden afterwards.
 */
#include "tests/support/Modal.h"
#include "vcl/Form.h"
#include "vcl/Timer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTicks = 3;

TEST(ModalLoopTest, TimerKeepsTickingAndItsResultEndsTheLoop) {
    TForm form(100, 50);
    int ticks = 0;
    // The timer stops itself, so no tick can come after the result.
    TTimer timer(10, [&] {
        // Ticks 1 and 2 only count; the third sets the result.
        if (++ticks < kTicks) return;
        timer.SetEnabled(false);
        form.SetModalResult(mrOk);
    });

    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(ticks, kTicks);
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_FALSE(form.Window()->isVisible());
}

TEST(ModalLoopTest, CloseBoxEndsTheLoopWithCancelEachTime) {
    TForm form(100, 50);
    // The second round shows that a closed form can be run again; the answer serves one modal
    // window, so each round sets its own.
    for (int round = 0; round < 2; ++round) {
        QWidget* answered = nullptr;
        AnswerNextModal([&](QWidget* modal) {
            answered = modal;
            modal->close();
        });
        EXPECT_EQ(form.ShowModal(), mrCancel);
        EXPECT_EQ(answered, form.Window());
        EXPECT_FALSE(form.Window()->isVisible());
    }
}

} // namespace
