#pragma once

#include "board/Board.h"
#include "game/PlayerClaim.h"
#include "vcl/Vcl.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The main window: the title strip, the bar of main buttons, the play area with the
// mushroom, the money and the dice, the strip of dice along the bottom, a status bar
// and the menu.
class TTkubik : public TForm {
public:
    TTkubik();
    ~TTkubik();

    TStatusBar* StatusBar1;
    TPanel* Panel1;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TImage* Image6;
    TPanel* Panel2;
    TImage* Image7;
    TImage* Image8;
    TImage* Image9;
    TImage* Image10;
    TPanel* Panel4;
    TLabel* Label1;
    TImage* ImL;
    TImage* ImR;
    TPanel* Panel3;
    TButton* New;
    TImage* ImL2;
    TButton* Brosok;
    TImage* ImR2;
    TButton* Exit;
    TPanel* Panel5;
    TImage* Im;
    TPanel* Panel6;
    TPanel* Panel7;
    TImage* Igrib;
    TPanel* Panel8;
    TLabel* Karman;
    TPanel* Bank;
    TPanel* Panel9;
    TImage* k1;
    TImage* k2;
    TImage* k3;
    TButton* Stavka;
    TButton* Vse;
    std::unique_ptr<TTimer> Timer1;
    std::unique_ptr<TTimer> Timer2;

    TMainMenu* MainMenu1;
    TMenuItem* N1;
    TMenuItem* MOpen;
    TMenuItem* MNew;
    TMenuItem* N4;
    TMenuItem* MExit;
    TMenuItem* N2;
    TMenuItem* MLuch;
    TMenuItem* MHelp;

    const Board& board() const { return board_; }

    void FormCreate();
    void ExitClick();
    void Timer1Timer();
    void NewClick();
    void StavkaClick();
    void BrosokClick();
    void Timer2Timer();
    void MHelpClick();
    void VseClick();
    void MNewClick();
    void MOpenClick();
    void MLuchClick();

private:
    void CreateHiddenPictures();
    void CreateTitleStrip();
    void CreateButtonBar();
    void CreateDiceStrip();
    void CreatePlayArea();
    void CreateMoneyAndDice();
    void CreateMenu();
    void KeysForPlay();
    void PlayerEntered();
    void EndByPlayer();
    std::vector<std::string> SaveAtEnd(const std::function<bool()>& waitAMoment);

    // How long the end waits for another game's save once a signal asked the game to end:
    // well within what a desktop gives a game before it kills it.
    static constexpr std::chrono::seconds kEndGrace{2};

    Board board_;
    // The window's hold on its player, who is free for another game once the window is gone.
    PlayerClaim playing_;
    bool ended_ = false;
};

extern TTkubik* Tkubik;
