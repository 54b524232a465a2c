#pragma once

#include "game/GameState.h"
#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class QWidget;
class TMenuItem;

// What one use of the name dialog showed.
struct DialogVisit {
    std::string caption;
    std::vector<std::string> messages;
};

// The two menu items that open the name dialog: "Новый игрок" and "Войти".
enum class Menu { NewPlayer, Enter };
TMenuItem* ItemFor(const GameForms& forms, Menu menu);
// "NewPlayer" or "Enter", in test names.
std::string NameOf(Menu menu);
void PrintTo(Menu menu, std::ostream* os);

// Chooses item from the menu and, once its name dialog is open, acts in it as the player
// would; the action has to close the dialog. A question that follows gets answer.
DialogVisit VisitNameDialog(const GameForms& forms, TMenuItem* item,
                            const std::function<void()>& inDialog, Answer answer = Answer::No);
// Key presses, one a character, so that Cyrillic reaches the field as typed.
void TypeText(QWidget* widget, const std::string& utf8);
void PressOk(const GameForms& forms);
// Types the name into the empty field and presses "OK!".
void EnterName(const GameForms& forms, const std::string& name);
bool DialogOpen(const GameForms& forms);

// Everything a failed or cancelled dialog must leave as it was: the game state, the play
// directory, and what the main window shows.
struct MainWindowShows {
    std::string caption, pocket, bank;
    bool newOn, throwOn, stakeOn, allOn;
    bool operator==(const MainWindowShows&) const = default;
};
struct Everything {
    GameState state;
    std::map<std::string, std::string> files;
    MainWindowShows window;
};
Everything EverythingNow(const GameForms& forms);
void ExpectUnchanged(const GameForms& forms, const Everything& before);

// The game's windows, with helpers to register and log in through the real dialog.
class PlayersTest : public GameWindowsTest {
protected:
    void SetUp() override;
    DialogVisit Register(const std::string& name, Answer answer = Answer::No);
    DialogVisit LogIn(const std::string& name);
};
