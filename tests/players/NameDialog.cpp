/*
 * Works the real name dialog through simulated keys and clicks, and takes snapshots of the game
 * around it. Registering and logging in both come down to VisitNameDialog, which prepares the
 * action inside the dialog, chooses the menu item and gathers the messages shown. EverythingNow
 * and ExpectUnchanged frame a visit that must have no effect; the name field is outside the
 * snapshot, so tests check it themselves.
 */
#include "tests/players/NameDialog.h"

#include "game/Utf8.h"
#include "players/NameDialog.h"
#include "tests/support/Modal.h"
#include "tests/support/State.h"
#include "windows/MainWindow.h"

#include <QTest>

TMenuItem* ItemFor(const GameForms& forms, Menu menu) {
    return menu == Menu::NewPlayer ? forms.mainWindow->newPlayerItem : forms.mainWindow->enterItem;
}

std::string NameOf(Menu menu) {
    return menu == Menu::NewPlayer ? "NewPlayer" : "Enter";
}

// GoogleTest finds this by argument type and prints the item's name instead of its raw value.
void PrintTo(Menu menu, std::ostream* os) {
    *os << NameOf(menu);
}

DialogVisit VisitNameDialog(const GameForms& forms, TMenuItem* item,
                            const std::function<void()>& inDialog, Answer answer) {
    DialogVisit visit;
    // Set up before the click, because the click does not return until the dialog has closed.
    AnswerNextModal(
        [&](QWidget* modal) {
            EXPECT_EQ(modal, forms.nameDialog->Window());
            visit.caption = forms.nameDialog->Caption();
            inDialog();
            // A dialog left open would wait for the player for ever.
            if (DialogOpen(forms)) {
                ADD_FAILURE() << "the name dialog is still open";
                forms.nameDialog->Window()->close();
            }
        },
        "the name dialog");
    visit.messages = MessagesDuring([item] { item->Click(); }, answer);
    return visit;
}

void TypeText(QWidget* widget, const std::string& utf8) {
    // value() throws if decoding gave nothing, before any key is sent.
    const std::u32string chars = DecodeUtf8(utf8).value();
    // Going by code points keeps an emoji in one key event, though it takes two UTF-16 units.
    for (char32_t c : chars)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
}

void PressOk(const GameForms& forms) {
    QTest::mouseClick(forms.nameDialog->okButton->Widget(), Qt::LeftButton);
}

void EnterName(const GameForms& forms, const std::string& name) {
    TypeText(forms.nameDialog->nameEdit->Widget(), name);
    // A name the field cuts or refuses, such as one of 9 characters, fails here, so such names
    // need TypeText and PressOk directly.
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), name);
    PressOk(forms);
}

bool DialogOpen(const GameForms& forms) {
    // A given result ends the dialog's loop once the current event is done.
    return forms.nameDialog->Window()->isVisible() && forms.nameDialog->ModalResult() == mrNone;
}

Everything EverythingNow(const GameForms& forms) {
    const TMainWindow& w = *forms.mainWindow;
    return {.state = forms.mainWindow->game(),
            .files = TreeHere(),
            .window = {.caption = w.Caption(),
                       .pocket = w.pocketLabel->Caption(),
                       .bank = w.bankPanel->Caption(),
                       .newOn = w.newGameButton->Enabled(),
                       .throwOn = w.throwButton->Enabled(),
                       .stakeOn = w.stakeButton->Enabled(),
                       .allOn = w.allInButton->Enabled()}};
}

void ExpectUnchanged(const GameForms& forms, const Everything& before) {
    const Everything now = EverythingNow(forms);
    // Compared part by part, so a failure tells which one changed.
    EXPECT_EQ(now.state, before.state);
    EXPECT_EQ(now.files, before.files);
    EXPECT_EQ(now.window, before.window);
}

void PlayersTest::SetUp() {
    GameWindowsTest::SetUp();
    CreateWindows();
}

DialogVisit PlayersTest::Register(const std::string& name, Answer answer) {
    const auto enter = [this, &name] { EnterName(forms, name); };
    return VisitNameDialog(forms, forms.mainWindow->newPlayerItem, enter, answer);
}

DialogVisit PlayersTest::LogIn(const std::string& name) {
    return VisitNameDialog(forms, forms.mainWindow->enterItem, [&] { EnterName(forms, name); });
}
