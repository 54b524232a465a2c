#pragma once

#include "board/Board.h"
#include "game/GameState.h"
#include "game/PlayerClaim.h"
#include "game/Random.h"
#include "players/Registration.h"
#include "vcl/Vcl.h"
#include "windows/SaveNews.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct GameForms;

// The main window: the title strip, the bar of main buttons, the play area with the
// mushroom, the money and the dice, the strip of dice along the bottom, a status bar
// and the menu. The parts the board draws on are its BoardParts.
class TMainWindow : public TForm, public BoardParts {
public:
    TMainWindow(const GameForms& forms, const SeedClock& seedClock);
    ~TMainWindow();

    TStatusBar* creditsBar;
    TPanel* dieFacesPanel;
    TImage* dieFace1;
    TImage* dieFace2;
    TImage* dieFace3;
    TImage* dieFace4;
    TImage* dieFace5;
    TImage* dieFace6;
    TPanel* bodyPanel;
    TImage* mushroomLookLeft;
    TImage* mushroomLookRight;
    TImage* mushroomGrin;
    TImage* mushroomGape;
    TPanel* titlePanel;
    TLabel* titleLabel;
    TPanel* buttonBar;
    TButton* exitButton;
    TPanel* stripPanel;
    TPanel* playPanel;
    TPanel* mushroomPanel;
    TPanel* moneyPanel;
    TPanel* dicePanel;
    std::unique_ptr<TTimer> blinkTimer;
    std::unique_ptr<TTimer> rollTimer;

    TMainMenu* mainMenu;
    TMenuItem* gameMenu;
    TMenuItem* enterItem;
    TMenuItem* newPlayerItem;
    TMenuItem* gameMenuSeparator;
    TMenuItem* exitItem;
    TMenuItem* infoMenu;
    TMenuItem* bestResultItem;
    TMenuItem* helpItem;

    const Board& board() const { return board_; }
    // The game this window plays: its pocket, bank, dice, player and best result.
    GameState& game() { return game_; }

    void onCreated();
    void onExit();
    void onBlinkTick();
    void onNewGame();
    void onStake();
    void onThrow();
    void onRollTick();
    void onHelp();
    void onAllIn();
    void onNewPlayer();
    void onEnter();
    void onBestResult();

private:
    void CreateHiddenPictures();
    void CreateTitleStrip();
    void CreateButtonBar();
    void CreateDiceStrip();
    void CreatePlayArea();
    void CreateMoneyAndDice();
    void CreateMenu();
    void KeysForPlay();
    void StartNewGame();
    void ShowStake(bool staked);
    void ShowEntry(const Entry& entry);
    void PlayerEntered();
    void EndByPlayer();
    std::vector<std::string> SaveAtEnd(const std::function<bool()>& waitAMoment);

    // How long the end waits for another game's save once a signal asked the game to end:
    // well within what a desktop gives a game before it kills it.
    static constexpr std::chrono::seconds kEndGrace{2};

    // The other windows, which this one opens.
    const GameForms& forms_;
    GameState game_;
    Dice dice_;
    Board board_{*this};
    Told told_;
    // The window's hold on its player, who is free for another game once the window is gone.
    PlayerClaim playing_;
    bool ended_ = false;
};
