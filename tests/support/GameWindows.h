#pragma once

#include "game/Random.h"
#include "tests/support/PlayDir.h"
#include "windows/GameForms.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class TButton;

// The bytes of the empty best result that every such test starts with: 0 $, held by no one.
extern const std::string kEmptyRecord;

// The windows of the game, made as the entry point makes them, in a fresh play
// directory that holds an empty best result. The timers are stopped: tests tick them
// by calling their handlers.
class GameWindowsTest : public PlayDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes the windows, their dice seeded from seedClock; a test may first put other files
    // into the play directory.
    void CreateWindows(SeedClock seedClock = CalendarSeconds);
    // Makes the windows and shows the main window, active: shortcuts act only in the active
    // window, as the player's keys do. Call it under ASSERT_NO_FATAL_FAILURE.
    void OpenActiveMainWindow();

    // This test's windows, made by CreateWindows.
    GameForms forms;

private:
    std::vector<std::function<void()>> destroyers_;
};

// The main window's five buttons: «Новая», «Бросок», «Выход», «Ставка + 10», «Всё».
std::array<TButton*, 5> MainWindowButtons(const GameForms& forms);
