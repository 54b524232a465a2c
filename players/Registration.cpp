#include "players/Registration.h"

#include "game/AtomicFile.h"
#include "game/Constants.h"
#include "game/FileMessages.h"
#include "game/Messages.h"
#include "game/PlayerClaim.h"
#include "game/PlayerName.h"
#include "game/RegularFile.h"
#include "game/SaveFiles.h"
#include "players/NameDialog.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

// A claim on the player of candidate for this window, or none when the window plays him
// already, in the player file it names, and so holds him.
std::optional<PlayerClaim> ClaimFor(const std::string& candidate, const std::string& playerFile) {
    // On a file system that ignores letter case, another spelling may be the same player.
    if (candidate == playerFile || (!playerFile.empty() && PlayerClaim::LockFileOf(candidate) ==
                                                               PlayerClaim::LockFileOf(playerFile)))
        return std::nullopt;
    return PlayerClaim(candidate);
}

bool TakenElsewhere(const std::optional<PlayerClaim>& claim) {
    return claim && claim->TakenElsewhere();
}

// A file that may hold a player's money. Anything else under the name is no player, and
// its replacement says itself whether it worked.
bool HoldsPlayer(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The typed name, or nothing when the dialog was closed.
std::optional<std::string> AskName(TNameDialog& dialog, const std::string& caption) {
    dialog.SetCaption(caption);
    if (dialog.ShowModal() != mrOk) return std::nullopt;
    return dialog.nameEdit->Text();
}

Entry Refuse(const std::string& message) {
    return {.kind = Entry::Kind::Refused, .messages = {message}};
}

// The player's file for reading, or nothing: a name that could lead elsewhere finds no
// player, and neither does anything but a regular file, such as a directory or a pipe.
std::FILE* OpenPlayerFile(const std::string& name, const std::string& path) {
    return IsSafePlayerName(name) ? OpenRegularFile(path) : nullptr;
}

// The player about to leave the window saves once more what a failed save left: the message
// to show once the other one plays, when it failed again. Asked before the new pocket loads
// over the old one.
std::optional<std::string> SaveLeavingPlayer(GameState& state) {
    if (SaveUnsavedPlayer(state)) return std::nullopt;
    return PocketLostOnLeavingMessage(state.playerFile, state.pocket);
}

// The window plays the entered player from now on, under the new claim if there is one,
// and lets the one before go, with what he lost to be told.
Entry Enter(Entry::Kind kind, GameState& state, PlayerClaim& playing,
            std::optional<PlayerClaim>& claim, const std::string& file,
            const std::string& typedName, const std::optional<std::string>& leavingLost) {
    // No lock for the claim: the player plays, and hears why a second window could play him
    // too. Asked before the claim moves, which leaves it empty.
    const std::optional<std::string> unguarded =
        claim && claim->Unguarded()
            ? std::optional(UnguardedPlayerMessage(typedName, file, claim->Lock()))
            : std::nullopt;
    if (claim) playing = std::move(*claim);
    state.playerFile = file;
    state.playerUnsaved = false;
    // Unguarded, no save of this window may replace another window's throws.
    state.playerFileSeen = unguarded ? PlayerFileNow(file) : "";
    Entry entry{.kind = kind, .name = typedName};
    if (leavingLost) entry.messages.push_back(*leavingLost);
    if (unguarded) entry.messages.push_back(*unguarded);
    return entry;
}

// The name to register, or nothing when the dialog was closed. A name that cannot name a
// file is refused with the reason, and the dialog comes back with it, to be put right; closed
// then, the refused name goes, as after any failed registration.
std::optional<std::string> AskNameToRegister(TNameDialog& dialog) {
    auto name = AskName(dialog, "Регистрация нового игрока");
    while (name && !IsSafePlayerName(*name)) {
        ShowMessage(UnsafeNameMessage());
        name = AskName(dialog, "Регистрация нового игрока");
        if (!name) dialog.nameEdit->SetText("");
    }
    return name;
}

} // namespace

Entry RegisterPlayer(TNameDialog& dialog, GameState& state, PlayerClaim& playing) {
    const auto name = AskNameToRegister(dialog);
    if (!name) return {};
    // The new file is written whole before anything else changes, so a name the file
    // system refuses leaves the game as it was.
    const std::string candidate = PlayerFileName(*name);
    auto claim = ClaimFor(candidate, state.playerFile);
    if (TakenElsewhere(claim)) return Refuse(PlayingElsewhere(*name));
    // A returning player who chose the wrong item would lose his money without a word.
    if (HoldsPlayer(candidate) && !AskYesNo(AlreadyRegistered(*name))) return {};
    // Before the new file, which may be the leaving player's own, is written.
    const auto leavingLost = SaveLeavingPlayer(state);
    if (const SaveOutcome saved = ReplaceFile(candidate, PlayerFileBytes(*name, kStartMoney));
        !saved)
        return Refuse(CannotRegisterMessage(candidate, saved.error));
    return Enter(Entry::Kind::Registered, state, playing, claim, candidate, *name, leavingLost);
}

Entry LogIn(TNameDialog& dialog, GameState& state, PlayerClaim& playing) {
    const auto name = AskName(dialog, "Вход в игру");
    if (!name) return {};
    const std::string candidate = PlayerFileName(*name);
    auto claim = ClaimFor(candidate, state.playerFile);
    if (TakenElsewhere(claim)) return Refuse(PlayingElsewhere(*name));
    std::FILE* file = OpenPlayerFile(*name, candidate);
    if (!file)
        return Refuse(IsSafePlayerName(*name) ? PlayerNotFoundMessage(*name, candidate)
                                              : PlayerNotFound(*name));
    const auto leavingLost = SaveLeavingPlayer(state);
    if (LoadPlayer(state, file) != LoadResult::Ok)
        return Refuse(DamagedPlayerMessage(*name, candidate));
    return Enter(Entry::Kind::LoggedIn, state, playing, claim, candidate, *name, leavingLost);
}
