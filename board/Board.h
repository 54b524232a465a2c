#pragma once

class TButton;
class TImage;
class TLabel;
class TPanel;

// The main window's named controls that the game draws on, writes to or switches, and what
// the board itself keeps between two draws.
struct Board {
    TImage* ImL = nullptr;
    TImage* ImR = nullptr;
    TImage* ImL2 = nullptr;
    TImage* ImR2 = nullptr;
    TImage* k1 = nullptr;
    TImage* k2 = nullptr;
    TImage* k3 = nullptr;
    TImage* Im = nullptr;
    TImage* Igrib = nullptr;
    TLabel* Karman = nullptr;
    TPanel* Bank = nullptr;
    TButton* New = nullptr;
    TButton* Brosok = nullptr;
    TButton* Stavka = nullptr;
    TButton* Vse = nullptr;
    // The mushroom's looking face that the next blink shows, counted from 1.
    int blinkFrame = 1;
};
