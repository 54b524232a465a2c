#pragma once

#include "tests/support/PlayDir.h"

#include <functional>
#include <vector>

// The four windows of the game, made as the entry point makes them, in a fresh play
// directory that holds an empty best result. The timers are stopped: tests tick them
// by calling their handlers.
class GameWindowsTest : public PlayDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes the windows; a test may first put other files into the play directory.
    void CreateWindows();

private:
    std::vector<std::function<void()>> destroyers_;
};
