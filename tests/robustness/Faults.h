#pragma once

#include <string>

// Makes one call that writes a file in the play directory (the current directory) fail,
// as a full or failing disk would: the n-th call of the kind named, counted from the
// arming, returns failure with the given errno. The kinds are fwrite, fflush, fsync,
// fclose and rename, which count no stream or descriptor open only for reading (closing a
// file that was read loses nothing), and flock and fchmod, on any file of the play directory.
//
// Linked into a test, the functions below arm it; preloaded into the game
// (LD_PRELOAD), FAULT_CALL, FAULT_NTH (one count, or several: "1,3,4") and FAULT_ERRNO
// (ENOSPC, EIO, EROFS, ENOLCK, EOPNOTSUPP or EPERM) arm it, and FAULT_SYNC_DELAY_MS and
// FAULT_RENAME_DELAY_MS slow every fsync and rename of a save.
void ArmFault(const std::string& call, int nth, int error);
void DisarmFault();
// Whether the armed call has come and failed.
bool FaultFired();
