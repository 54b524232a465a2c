#pragma once

#include <cstdio>
#include <cstdlib>
#include <random>

// The seed of a randomised run: the one in the named environment variable, to replay a run,
// else a new one. Either way it is printed with what replays it.
inline unsigned TestSeed(const char* variable) {
    const char* replay = std::getenv(variable);
    const unsigned seed =
        replay ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10)) : std::random_device{}();
    std::printf("seed %u (%s=%u replays it)\n", seed, variable, seed);
    return seed;
}
