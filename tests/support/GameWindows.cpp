/*
 * Builds the game's windows for a test and takes them down again. CreateWindows hands
 * CreateGameForms a callback that makes a form, queues its destruction and runs its OnCreate;
 * TearDown works through that queue from the back before the play directory goes. SetUp has to run
 * first, since the record file belongs in the directory the base class has just entered.
 */
#include "tests/support/GameWindows.h"

#include "vcl/MainWindow.h"

#include <QTest>

const std::string kEmptyRecord = Bytes({0, 0, 0, 0, 1, 0, 0, 0, 0});

void GameWindowsTest::SetUp() {
    PlayDirTest::SetUp();
    WriteFile("rekord.rek", kEmptyRecord);
}

void GameWindowsTest::CreateWindows(SeedClock seedClock) {
    const auto create = [this](auto*& form, auto&&... args) {
        form = new std::remove_reference_t<decltype(*form)>(std::forward<decltype(args)>(args)...);
        // Captures the caller's pointer itself, so that pointer has to outlive the destroyer.
        destroyers_.push_back([&form] {
            delete form;
            form = nullptr;
        });
        if (form->OnCreate) form->OnCreate();
    };
    CreateGameForms(forms, create, std::move(seedClock));
    // As the application does with the first form it makes.
    SetMainWindow(forms.mainWindow->Window());
    forms.mainWindow->blinkTimer->SetEnabled(false);
    forms.mainWindow->rollTimer->SetEnabled(false);
}

void GameWindowsTest::OpenActiveMainWindow() {
    CreateWindows();
    forms.mainWindow->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(forms.mainWindow->Window()))
        << "the main window did not become active";
}

// The last window made goes first.
void GameWindowsTest::TearDown() {
    while (!destroyers_.empty()) {
        destroyers_.back()();
        destroyers_.pop_back();
    }
    PlayDirTest::TearDown();
}

std::array<TButton*, 5> MainWindowButtons(const GameForms& forms) {
    return {forms.mainWindow->newGameButton, forms.mainWindow->throwButton,
            forms.mainWindow->exitButton, forms.mainWindow->stakeButton,
            forms.mainWindow->allInButton};
}
