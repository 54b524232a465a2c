#include "tests/players/NameDialog.h"

#include "game/Utf8.h"
#include "players/NameDialog.h"
#include "tests/support/Modal.h"
#include "tests/support/State.h"
#include "windows/MainWindow.h"

#include <QTest>

TMenuItem* ItemFor(Menu menu) {
    return menu == Menu::NewPlayer ? Tkubik->MNew : Tkubik->MOpen;
}

std::string NameOf(Menu menu) {
    return menu == Menu::NewPlayer ? "NewPlayer" : "Enter";
}

void PrintTo(Menu menu, std::ostream* os) {
    *os << NameOf(menu);
}

DialogVisit VisitNameDialog(TMenuItem* item, const std::function<void()>& inDialog, Answer answer) {
    DialogVisit visit;
    AnswerNextModal(
        [&](QWidget* modal) {
            EXPECT_EQ(modal, FNew->Window());
            visit.caption = FNew->Caption();
            inDialog();
            // A dialog left open would wait for the player for ever.
            if (DialogOpen()) {
                ADD_FAILURE() << "the name dialog is still open";
                FNew->Window()->close();
            }
        },
        "the name dialog");
    visit.messages = MessagesDuring([item] { item->Click(); }, answer);
    return visit;
}

void TypeText(QWidget* widget, const std::string& utf8) {
    const std::u32string chars = DecodeUtf8(utf8).value();
    for (char32_t c : chars)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
}

void PressOk() {
    QTest::mouseClick(FNew->BOk->Widget(), Qt::LeftButton);
}

void EnterName(const std::string& name) {
    TypeText(FNew->EName->Widget(), name);
    EXPECT_EQ(FNew->EName->Text(), name);
    PressOk();
}

bool DialogOpen() {
    // A given result ends the dialog's loop once the current event is done.
    return FNew->Window()->isVisible() && FNew->ModalResult() == mrNone;
}

Everything EverythingNow() {
    const TTkubik& w = *Tkubik;
    return {.state = game,
            .files = TreeHere(),
            .window = {.caption = w.Caption(),
                       .pocket = w.Karman->Caption(),
                       .bank = w.Bank->Caption(),
                       .newOn = w.New->Enabled(),
                       .throwOn = w.Brosok->Enabled(),
                       .stakeOn = w.Stavka->Enabled(),
                       .allOn = w.Vse->Enabled()}};
}

void ExpectUnchanged(const Everything& before) {
    const Everything now = EverythingNow();
    EXPECT_EQ(now.state, before.state);
    EXPECT_EQ(now.files, before.files);
    EXPECT_EQ(now.window, before.window);
}

void PlayersTest::SetUp() {
    GameWindowsTest::SetUp();
    CreateWindows();
}

DialogVisit PlayersTest::Register(const std::string& name, Answer answer) {
    const auto enter = [&name] { EnterName(name); };
    return VisitNameDialog(Tkubik->MNew, enter, answer);
}

DialogVisit PlayersTest::LogIn(const std::string& name) {
    return VisitNameDialog(Tkubik->MOpen, [&] { EnterName(name); });
}
