#pragma once

#include "players/NameDialog.h"
#include "windows/BestResultWindow.h"
#include "windows/HelpWindow.h"
#include "windows/MainWindow.h"

// The game's windows in the order they are made, the main window first: create makes
// the form and keeps it in the pointer it is given.
template <class Create> void CreateGameForms(Create create) {
    create(mainWindow);
    create(helpWindow);
    create(nameDialog);
    create(bestResultWindow);
}
