// Times a settlement's saves in-process: SavePlayer and SaveRecord, each called ROUNDS
// times in DIR, against the least a durable save can do there (write, fsync, rename).
// Prints "NAME MEDIAN_MS P25_MS P75_MS MAX_MS" per line.
//   savebench DIR [ROUNDS]
#include "game/GameState.h"
#include "game/SaveFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool PlainDurableSave() {
    const int fd = open(".floor.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char bytes[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    const bool written = write(fd, bytes, sizeof bytes) == sizeof bytes && fsync(fd) == 0;
    return close(fd) == 0 && written && std::rename(".floor.tmp", "floor.bin") == 0;
}

bool Report(const char* name, const std::function<bool()>& save, int rounds) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point start = Clock::now();
        if (!save()) return false;
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("%s %.3f %.3f %.3f %.3f\n", name, at(0.5), at(0.25), at(0.75), ms.back());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: savebench DIR [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 1000;
    GameState state;
    state.playerName = "bench";
    state.playerFile = "bench.dat";
    state.pocket = 40;
    state.recordName = "bench";
    state.recordMoney = 40;
    // Each save holds a new amount, as after a settlement: a best result that did not
    // go up is not written at all.
    const auto player = [&state] {
        ++state.pocket;
        return static_cast<bool>(SavePlayer(state));
    };
    const auto record = [&state] {
        ++state.recordMoney;
        return static_cast<bool>(SaveRecord(state));
    };
    const bool saved = Report("player", player, rounds) && Report("record", record, rounds) &&
                       Report("floor", PlainDurableSave, rounds);
    return saved ? 0 : 1;
}
