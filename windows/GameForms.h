#pragma once

#include "players/UNew.h"
#include "windows/UGrokhty.h"
#include "windows/UHelp.h"
#include "windows/URek.h"

// The game's windows in the order they are made, the main window first: create makes
// the form and keeps it in the pointer it is given.
template <class Create> void CreateGameForms(Create create) {
    create(Tkubik);
    create(FHelp);
    create(FNew);
    create(FRek);
}
