// Every window and box the game opens is transient for the main window once that is on
// screen, so that the desktop keeps it over the game; before, there is nothing to keep it over.

#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "vcl/Dialogs.h"
#include "windows/UGrokhty.h"

#include <QWidget>
#include <QWindow>

#include <functional>

namespace {

class TransientTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
    }
};

// The transient parent of the modal window that open shows, which is then closed.
const QWindow* ParentOfWindowOpenedBy(const std::function<void()>& open) {
    const QWindow* parent = nullptr;
    AnswerNextModal([&](QWidget* modal) {
        parent = modal->windowHandle()->transientParent();
        modal->close();
    });
    open();
    return parent;
}

struct Opening {
    const char* what;
    std::function<void()> open;
};

TEST_F(TransientTest, EveryWindowAndBoxOpensOverTheMainWindow) {
    Tkubik->Show();
    const Opening openings[] = {
        {"help", [] { Tkubik->MHelp->Click(); }},
        {"best result", [] { Tkubik->MLuch->Click(); }},
        {"name dialog", [] { Tkubik->MNew->Click(); }},
        {"message box", [] { ShowMessage("Нет файла"); }},
        {"question", [] { AskYesNo("Выйти?"); }},
    };
    for (const Opening& opening : openings)
        EXPECT_EQ(ParentOfWindowOpenedBy(opening.open), Tkubik->Window()->windowHandle())
            << opening.what;
}

TEST_F(TransientTest, BoxBeforeTheMainWindowIsShownStandsAlone) {
    EXPECT_EQ(ParentOfWindowOpenedBy([] { ShowMessage("Нет файла"); }), nullptr);
}

} // namespace
