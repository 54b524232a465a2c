#include "tests/support/GameWindows.h"

#include "players/UNew.h"
#include "windows/UGrokhty.h"
#include "windows/UHelp.h"
#include "windows/URek.h"

namespace {

template <class FormClass> void Make(FormClass*& form) {
    form = new FormClass();
    if (form->OnCreate) form->OnCreate();
}

template <class FormClass> void Destroy(FormClass*& form) {
    delete form;
    form = nullptr;
}

} // namespace

void GameWindowsTest::SetUp() {
    PlayDirTest::SetUp();
    WriteFile("rekord.rek", Bytes({0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

void GameWindowsTest::CreateWindows() {
    Make(Tkubik);
    Tkubik->Timer1->SetEnabled(false);
    Tkubik->Timer2->SetEnabled(false);
    Make(FHelp);
    Make(FNew);
    Make(FRek);
}

void GameWindowsTest::TearDown() {
    Destroy(FRek);
    Destroy(FNew);
    Destroy(FHelp);
    Destroy(Tkubik);
    PlayDirTest::TearDown();
}

std::array<TButton*, 5> MainWindowButtons() {
    return {Tkubik->New, Tkubik->Brosok, Tkubik->Exit, Tkubik->Stavka, Tkubik->Vse};
}
