// Any bytes as a player file, opened as the login opens it: the loader takes them or
// refuses them, closes the file either way, and never keeps a name longer than 8.
#include "fuzz/FuzzPlayDir.h"
#include "game/RegularFile.h"
#include "game/SaveFiles.h"
#include "tests/support/FreeFd.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterFuzzPlayDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInput("Вася.dat", data, size);
    const GameState before = Sentinels();
    GameState state = before;
    const int freeFd = LowestFreeFd();
    const LoadResult result = LoadPlayer(state, OpenRegularFile("Вася.dat"));
    Require(LowestFreeFd() == freeFd, "the player file was left open");
    Require(result != LoadResult::CannotOpen, "the written file was not found");
    if (result == LoadResult::Ok)
        RequireGameName(state.playerName);
    else
        RequireUnchanged(before, state);
    return 0;
}
