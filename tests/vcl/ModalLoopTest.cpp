#include "tests/support/Modal.h"
#include "vcl/Dialogs.h"
#include "vcl/Form.h"
#include "vcl/Timer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

constexpr int kTicks = 3;

TEST(ModalLoopTest, TimerKeepsTickingAndItsResultEndsTheLoop) {
    TForm form(100, 50);
    int ticks = 0;
    // The timer stops itself, so no tick can come after the result.
    TTimer timer(10, [&] {
        if (++ticks < kTicks) return;
        timer.SetEnabled(false);
        form.SetModalResult(mrOk);
    });

    AnswerNextModal([](QWidget*) {}, "the form, which its timer ends");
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

void ShowNamedFormModally() {
    TForm form(100, 50);
    form.SetCaption("Вход в игру");
    form.ShowModal();
}

// A modal window that the test does not answer would wait for ever: the test fails at once,
// naming it, and goes on.
TEST(ModalLoopTest, UnansweredWindowFailsTheTestNamingIt) {
    EXPECT_NONFATAL_FAILURE(ShowMessage("Файл не удается создать!"),
                            "«Грохты»: Файл не удается создать!");
    EXPECT_NONFATAL_FAILURE(ShowNamedFormModally(), "«Вход в игру»");
}

TEST(ModalLoopTest, AnswerWhoseWindowNeverOpenedFailsTheTestNamingIt) {
    EXPECT_NONFATAL_FAILURE(
        {
            AnswerNextModal([](QWidget*) {}, "the help window");
            FailOnAwaitedModals();
        },
        "waited for the help window, which never opened");
}

} // namespace
