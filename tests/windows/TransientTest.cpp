// Every window and box the game opens is transient for the main window once that is on
// screen, so that the desktop keeps it over the game; before, there is nothing to keep it over.

#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "vcl/Dialogs.h"
#include "windows/MainWindow.h"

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
    const char* label;
    std::function<void(const GameForms&)> open;
};

class OpeningTest : public TransientTest, public testing::WithParamInterface<Opening> {};

TEST_P(OpeningTest, OpensOverTheMainWindow) {
    forms.mainWindow->Show();
    EXPECT_EQ(ParentOfWindowOpenedBy([this] { GetParam().open(forms); }),
              forms.mainWindow->Window()->windowHandle());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindowAndBox, OpeningTest,
    testing::Values(
        Opening{.label = "Help",
                .open = [](const GameForms& forms) { forms.mainWindow->helpItem->Click(); }},
        Opening{.label = "BestResult",
                .open = [](const GameForms& forms) { forms.mainWindow->bestResultItem->Click(); }},
        Opening{.label = "NameDialog",
                .open = [](const GameForms& forms) { forms.mainWindow->newPlayerItem->Click(); }},
        Opening{.label = "MessageBox", .open = [](const GameForms&) { ShowMessage("Нет файла"); }},
        Opening{.label = "Question", .open = [](const GameForms&) { AskYesNo("Выйти?"); }}),
    ByLabel);

TEST_F(TransientTest, BoxBeforeTheMainWindowIsShownStandsAlone) {
    EXPECT_EQ(ParentOfWindowOpenedBy([] { ShowMessage("Нет файла"); }), nullptr);
}

} // namespace
