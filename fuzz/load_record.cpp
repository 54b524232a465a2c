// Any bytes as the best-result file: the loader takes them or refuses them, and never
// crashes, reads past them or keeps a name the game could not have saved.
#include "fuzz/FuzzPlayDir.h"
#include "game/Constants.h"
#include "game/SaveFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterFuzzPlayDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInput(kRecordFile, data, size);
    const GameState before = Sentinels();
    GameState state = before;
    const LoadResult result = LoadRecord(state);
    Require(result != LoadResult::CannotOpen, "the written file was not found");
    if (result == LoadResult::Ok)
        RequireGameName(state.recordName);
    else
        RequireUnchanged(before, state);
    return 0;
}
