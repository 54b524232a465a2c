/*
 * Puts text into the name field by key presses, from the clipboard or by a direct insert, and
 * compares what the field then holds. Each row gives the starting text, the route and the expected
 * result, so a new case by one of these routes needs only a new row.
 */
#include "players/NameDialog.h"
#include "tests/players/NameDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {

enum class Input { Typed, Pasted, Inserted };

struct FieldEdit {
    const char* label;
    std::string before;
    Input input;
    std::string text;
    std::string after;
};

class NameFieldTest : public PlayersTest, public testing::WithParamInterface<FieldEdit> {};

// Whatever way text comes in, the field keeps at most 8 characters, each one the player
// file can store, and no control character.
TEST_P(NameFieldTest, TakesOnlyWhatAPlayerFileCanHold) {
    const FieldEdit& edit = GetParam();
    auto* field = static_cast<QLineEdit*>(forms.nameDialog->nameEdit->Widget());
    // setText leaves the cursor at the end, so what comes in is added after the starting text.
    field->setText(QString::fromStdString(edit.before));
    const QString text = QString::fromStdString(edit.text);
    switch (edit.input) {
    case Input::Typed:
        TypeText(field, edit.text);
        break;
    case Input::Pasted:
        QApplication::clipboard()->setText(text);
        // A clipboard that did not take the text would let the refusal rows pass for nothing.
        ASSERT_EQ(QApplication::clipboard()->text(), text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Input::Inserted:
        field->insert(text);
        break;
    }
    // Typing loses only the bad character: "a漢b" gives "ab". A paste with one is refused whole:
    // "x" stays "x" after "ab漢". Length is cut instead: 4 letters plus 9 pasted leave the first 8.
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), edit.after);
}

// In "a\x01z" the letter after the escape must not be a hex digit, or it would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Edits, NameFieldTest,
    testing::Values(FieldEdit{"TypedLongNameIsCut", "", Input::Typed, "Абвгдежзий", "Абвгдежз"},
                    FieldEdit{"TypedSignsOfTheCodePage", "", Input::Typed, "№€«»", "№€«»"},
                    FieldEdit{"TypedHanIsRefused", "", Input::Typed, "a漢b", "ab"},
                    FieldEdit{"TypedEmojiIsRefused", "", Input::Typed, "a😀b", "ab"},
                    FieldEdit{"PastedLongNameIsCut", "", Input::Pasted, "Абвгдежзий", "Абвгдежз"},
                    FieldEdit{"PastedIsCutToWhatIsLeft", "Вася", Input::Pasted, "Петя12345",
                              "ВасяПетя"},
                    FieldEdit{"PastedHanIsRefused", "x", Input::Pasted, "ab漢", "x"},
                    FieldEdit{"PastedTabIsRefused", "x", Input::Pasted, "a\tb", "x"},
                    FieldEdit{"InsertedControlIsRefused", "x", Input::Inserted, "a\x01z", "x"},
                    FieldEdit{"InsertedDeleteIsRefused", "x", Input::Inserted, "\x7f", "x"},
                    // Windows-1251 keeps a byte for U+0098, but it is a control character.
                    FieldEdit{"InsertedC1ControlIsRefused", "x", Input::Inserted, "\u0098", "x"}),
    ByLabel);

} // namespace
