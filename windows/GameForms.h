#pragma once

#include "game/Random.h"
#include "players/NameDialog.h"
#include "vcl/Application.h"
#include "windows/BestResultWindow.h"
#include "windows/HelpWindow.h"
#include "windows/MainWindow.h"

#include <utility>

// The game's windows. The entry point owns them and hands them to the main window, which
// opens the others.
struct GameForms {
    TMainWindow* mainWindow = nullptr;
    THelpWindow* helpWindow = nullptr;
    TNameDialog* nameDialog = nullptr;
    TBestResultWindow* bestResultWindow = nullptr;
};

// Makes the game's windows into forms in the order listed, the main window first, its dice
// seeded from seedClock: create(pointer, args...) makes the form from those arguments and keeps
// it in the pointer.
template <class Create>
void CreateGameForms(GameForms& forms, Create create, SeedClock seedClock = CalendarSeconds) {
    create(forms.mainWindow, std::as_const(forms), std::move(seedClock));
    create(forms.helpWindow);
    create(forms.nameDialog);
    create(forms.bestResultWindow);
}

// Makes the game's windows as the application's forms: it owns them, and they outlive forms.
inline void CreateApplicationForms(GameForms& forms, SeedClock seedClock = CalendarSeconds) {
    CreateGameForms(
        forms,
        [](auto*& form, auto&&... args) {
            Application->CreateForm(form, std::forward<decltype(args)>(args)...);
        },
        std::move(seedClock));
}
