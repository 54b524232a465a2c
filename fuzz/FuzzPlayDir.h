#pragma once

#include "game/GameState.h"
#include "tests/support/Sentinels.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The loaders read from the current directory, so every input becomes a file in a
// private temporary directory, which goes away when the fuzzer ends.
void EnterFuzzPlayDir();
void WriteInput(const char* file, const std::uint8_t* data, std::size_t size);

// Stops the run with a report the fuzzer keeps as a crash.
void Require(bool holds, const char* what);
// A loaded name is the game's text: well-formed UTF-8 of at most 8 characters.
void RequireGameName(const std::string& name);
// The fields a refusing loader must leave as Sentinels() set them.
void RequireUnchanged(const GameState& before, const GameState& after);
