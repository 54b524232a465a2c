#pragma once

#include <string>

// Makes one call that writes a file in the play directory (the current directory) fail,
// as a full or failing disk would: the n-th call of the kind named, counted from the
// arming, returns failure with the given errno; an n of kEveryCall fails them all. The kinds
// are fwrite, fflush, fsync, fclose, rename and fchmod, and flock, for a file system that
// refuses what ours allow. Streams and descriptors open only for reading are not counted:
// closing a file that was read loses nothing; a flock is counted on those too.
//
// Linked into a test, the functions below arm it; preloaded into the game
// (LD_PRELOAD), FAULT_CALL, FAULT_NTH (one count, several: "1,3,4", or 0 for every call) and
// FAULT_ERRNO (ENOSPC, EIO, EROFS, ENOLCK, EOPNOTSUPP or EPERM) arm it, and FAULT_SYNC_DELAY_MS
// and FAULT_RENAME_DELAY_MS slow every fsync and rename of a save.
inline constexpr int kEveryCall = 0;
void ArmFault(const std::string& call, int nth, int error);
void DisarmFault();
// Whether the armed call has come and failed.
bool FaultFired();
// How many renames in the play directory a later fsync of that directory has put on disk
// since the arming: until it has, a power loss could bring the old file back.
int SyncedRenames();
