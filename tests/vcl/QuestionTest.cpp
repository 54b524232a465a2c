/*
 * Opens the yes-or-no question once for each way of answering it and checks both the wording of
 * the box and the bool that comes back. The answer is set up before AskYesNo, because that call
 * blocks until the box ends; the callback then runs while the box is open, copies its texts out
 * and gives the reply.
 */
#include "tests/support/Cases.h"
#include "tests/support/Modal.h"
#include "vcl/Dialogs.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

struct Reply {
    const char* label;
    std::function<void(QMessageBox&)> act;
    bool yes;
};

// Clicks the button with that text; a box without one is ended unanswered.
void ClickButton(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
    // Without this the box would stay open and AskYesNo would go on waiting after the failure is
    // recorded.
    box.done(0);
}

class QuestionTest : public testing::TestWithParam<Reply> {};

TEST_P(QuestionTest, AsksWithDaAndNetAndOnlyDaSaysYes) {
    QString title, text;
    QStringList buttons;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // The reply comes last, since it ends the box whose texts are read above.
        GetParam().act(*box);
    });

    const bool yes = AskYesNo("Начать заново?");

    EXPECT_EQ(yes, GetParam().yes);
    EXPECT_EQ(title.toStdString(), "Грохты");
    EXPECT_EQ(text.toStdString(), "Начать заново?");
    // Sorted because the order of buttons in a message box depends on the platform's style.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Да", "Нет"}));
}

// The key goes to the box and not to a button, so Return shows which answer is the default: the
// table expects No.
void Press(QMessageBox& box, Qt::Key key) {
    QTest::keyClick(&box, key);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, QuestionTest,
    testing::Values(
        Reply{.label = "Da", .act = [](QMessageBox& box) { ClickButton(box, "Да"); }, .yes = true},
        Reply{
            .label = "Net", .act = [](QMessageBox& box) { ClickButton(box, "Нет"); }, .yes = false},
        Reply{.label = "Return",
              .act = [](QMessageBox& box) { Press(box, Qt::Key_Return); },
              .yes = false},
        Reply{.label = "Escape",
              .act = [](QMessageBox& box) { Press(box, Qt::Key_Escape); },
              .yes = false},
        Reply{.label = "CloseBox", .act = [](QMessageBox& box) { box.close(); }, .yes = false}),
    ByLabel);

} // namespace
