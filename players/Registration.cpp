#include "Registration.h"

#include "AtomicFile.h"
#include "Constants.h"
#include "Drawing.h"
#include "FileMessages.h"
#include "GameState.h"
#include "Messages.h"
#include "Play.h"
#include "PlayerName.h"
#include "RegularFile.h"
#include "SaveFiles.h"
#include "UNew.h"

#include <cstdio>

namespace {

// The typed name, or nothing when the dialog was closed.
std::optional<std::string> AskName(const std::string& caption) {
    FNew->SetCaption(caption);
    if (FNew->ShowModal() != mrOk) return std::nullopt;
    return FNew->EName->Text();
}

bool Refuse(const std::string& message) {
    ShowMessage(message);
    FNew->EName->SetText("");
    return false;
}

// The player's file for reading, or nothing: a name that could lead elsewhere finds no
// player, and neither does anything but a regular file, such as a directory or a pipe.
std::FILE* OpenPlayerFile(const std::string& name, const std::string& path) {
    return IsSafePlayerName(name) ? OpenRegularFile(path) : nullptr;
}

void ShowPlayer(TForm& mainWindow, const std::string& typedName) {
    mainWindow.SetCaption("Grokhty v2.0  -  играет   " + typedName);
}

} // namespace

bool RegisterPlayer(TForm& mainWindow, const Board& board) {
    const auto name = AskName("Регистрация нового игрока");
    if (!name) return false;
    // The new file is written whole before anything else changes, so a name the file
    // system refuses leaves the game as it was.
    const std::string candidate = PlayerFileName(*name);
    if (!IsSafePlayerName(*name) || !ReplaceFile(candidate, PlayerFileBytes(*name, kStartMoney)))
        return Refuse(kCannotCreatePlayerFile);
    game.playerFile = candidate;
    ShowPlayer(mainWindow, *name);
    NewGame(board);
    game.playerName = *name;
    FNew->EName->SetText("");
    return true;
}

bool LogIn(TForm& mainWindow, const Board& board) {
    const auto name = AskName("Вход в игру");
    if (!name) return false;
    const std::string candidate = PlayerFileName(*name);
    std::FILE* file = OpenPlayerFile(*name, candidate);
    if (!file)
        return Refuse(IsSafePlayerName(*name) ? PlayerNotFoundMessage(*name, candidate)
                                              : PlayerNotFound(*name));
    if (LoadPlayer(file) != LoadResult::Ok) return Refuse(DamagedPlayerMessage(*name, candidate));
    game.playerFile = candidate;
    ShowPlayer(mainWindow, *name);
    FNew->EName->SetText("");
    ShowButtons(board, ButtonState::Ready);
    ShowMoney(board);
    DrawDecorDice(board);
    return true;
}
