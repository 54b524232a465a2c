#pragma once

#include "game/LockFile.h"

#include <string>

// Why no lock keeps the player's other games off a file.
enum class NoLock {
    SharedFolder,  // others may write the folder that holds it, and no private place is here
    StrangersFile, // another user's file, or a folder, lies at the lock's name and stays
    StrangersHold, // another user's process holds the lock file
    FileSystem,    // the file system keeps no locks, or made no lock file (errno in Error())
};

// The player's own games hold it to read and replace one file each in turn, or to play one
// player. It is a lock only this user can make or hold: one in his private runtime folder,
// named by the file it guards, and one beside the file where only he may write the folder.
// Games started with a runtime folder and without one meet on the second. Either one held
// is a guard; whatever a stranger puts at either name or holds only leaves that one out.
class SaveLock {
public:
    enum class State {
        None,      // nothing tried
        Held,      // held here
        Busy,      // another game of the player's holds it
        Unguarded, // no lock can be had here (Why() says why)
    };

    SaveLock() = default;
    // The lock on target, a path to the file as it lies (links resolved); ownerOf tells
    // whose process holds a lock file beside it.
    explicit SaveLock(const std::string& target, const ProcessOwner& ownerOf = OwnerOfProcess);

    State Outcome() const { return state_; }
    NoLock Why() const { return why_; }
    int Error() const { return error_; }
    // The lock file beside the target, for telling the player what lies there.
    const std::string& BesideFile() const { return besideFile_; }

private:
    void Settle(bool besideSound);

    LockFile private_;
    LockFile beside_;
    std::string besideFile_;
    State state_ = State::None;
    NoLock why_ = NoLock::FileSystem;
    int error_ = 0;
};
