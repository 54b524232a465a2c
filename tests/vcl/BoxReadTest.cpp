// What a screen reader learns of a message box: each answer carries the box's text as its
// description, which it reads again when asked where it is, and the text is one paragraph,
// not a loose label that a reader would read a second time with the title.
#include "tests/support/Cases.h"
#include "tests/support/Modal.h"
#include "tests/support/Reader.h"
#include "vcl/Dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <functional>
#include <gtest/gtest.h>

namespace {

struct BoxCase {
    const char* label;
    const char* text;
    std::function<void(const std::string&)> show;
};

// What the reader finds in the box: every button, and every part that reads the text.
struct Seen {
    QStringList descriptions;
    QStringList names;
    QList<QAccessible::Role> textRoles;
};

void Look(QAccessibleInterface* part, const QString& text, Seen& seen) {
    if (part->role() == QAccessible::PushButton) {
        seen.names << part->text(QAccessible::Name);
        seen.descriptions << part->text(QAccessible::Description);
    } else if (part->text(QAccessible::Name) == text) {
        seen.textRoles << part->role();
    }
    for (int i = 0; i < part->childCount(); ++i)
        Look(part->child(i), text, seen);
}

class BoxReadTest : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxReadTest, EveryAnswerCarriesTheTextAsTyped) {
    const QString text = QString::fromUtf8(GetParam().text);
    Seen seen;
    QStringList shortcuts;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        Look(ReaderView(box), text, seen);
        for (QAbstractButton* button : box->buttons())
            if (!button->shortcut().isEmpty()) shortcuts << button->shortcut().toString();
        box->done(0);
    });

    GetParam().show(GetParam().text);

    ASSERT_FALSE(seen.descriptions.isEmpty());
    for (const QString& description : seen.descriptions)
        EXPECT_EQ(description.toStdString(), GetParam().text);
    for (const QString& name : seen.names)
        EXPECT_FALSE(name.contains('&')) << name.toStdString();
    EXPECT_EQ(shortcuts, QStringList()) << "an «&» in the text made a mnemonic";
    EXPECT_EQ(seen.textRoles, QList<QAccessible::Role>{QAccessible::Paragraph});
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxReadTest,
    testing::Values(BoxCase{.label = "MessageWithAName",
                            .text = "Не могу найти игрока с именем - Я&Ты !",
                            .show = [](const std::string& text) { ShowMessage(text); }},
                    BoxCase{.label = "MessageWithDoubledAndTrailingSigns",
                            .text = "&Б && В &",
                            .show = [](const std::string& text) { ShowMessage(text); }},
                    BoxCase{.label = "Question",
                            .text = "Игрок Я&Ты уже есть. Начать заново?",
                            .show = [](const std::string& text) { AskYesNo(text); }}),
    ByLabel);

} // namespace
