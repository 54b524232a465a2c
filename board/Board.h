#pragma once

#include "board/Pictures.h"

class TButton;
class TLabel;
class TPanel;

// The main window's named controls that the game draws on, writes to or switches. The window
// is made of them, so each pointer is held once.
struct BoardParts {
    TImage* leftTitleDie = nullptr;
    TImage* rightTitleDie = nullptr;
    TImage* leftBarDie = nullptr;
    TImage* rightBarDie = nullptr;
    TImage* firstDie = nullptr;
    TImage* secondDie = nullptr;
    TImage* thirdDie = nullptr;
    TImage* stripImage = nullptr;
    TImage* mushroomImage = nullptr;
    TLabel* pocketLabel = nullptr;
    TPanel* bankPanel = nullptr;
    TButton* newGameButton = nullptr;
    TButton* throwButton = nullptr;
    TButton* stakeButton = nullptr;
    TButton* allInButton = nullptr;
};

// The board: a view of the window's parts, and what the board itself keeps between two draws.
struct Board {
    const BoardParts& parts;
    // What the board draws with, filled once the window is made.
    Pictures pictures{};
    // The mushroom's looking face that the next blink shows, counted from 1.
    int blinkFrame = 1;
};
