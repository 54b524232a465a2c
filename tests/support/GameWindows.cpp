#include "tests/support/GameWindows.h"

#include "vcl/MainWindow.h"
#include "windows/GameForms.h"

#include <QTest>

const std::string kEmptyRecord = Bytes({0, 0, 0, 0, 1, 0, 0, 0, 0});

void GameWindowsTest::SetUp() {
    PlayDirTest::SetUp();
    WriteFile("rekord.rek", kEmptyRecord);
}

void GameWindowsTest::CreateWindows() {
    CreateGameForms([this](auto*& form) {
        form = new std::remove_reference_t<decltype(*form)>();
        destroyers_.push_back([&form] {
            delete form;
            form = nullptr;
        });
        if (form->OnCreate) form->OnCreate();
    });
    // As the application does with the first form it makes.
    SetMainWindow(mainWindow->Window());
    mainWindow->blinkTimer->SetEnabled(false);
    mainWindow->rollTimer->SetEnabled(false);
}

void GameWindowsTest::OpenActiveMainWindow() {
    CreateWindows();
    mainWindow->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow->Window()))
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

std::array<TButton*, 5> MainWindowButtons() {
    return {mainWindow->newGameButton, mainWindow->throwButton, mainWindow->exitButton,
            mainWindow->stakeButton, mainWindow->allInButton};
}
