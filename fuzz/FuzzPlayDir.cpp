/*
 * EnterFuzzPlayDir moves the process into a fresh temporary directory, so it must run before
 * WriteInput for relative file names to land there; the checks all end in Require, which aborts.
 */
#include "fuzz/FuzzPlayDir.h"

#include "game/Constants.h"
#include "game/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path playDir;

void RemovePlayDir() {
    std::error_code error;
    // The error_code overload reports a failed removal without throwing; an exception leaving an
    // exit handler would terminate the process.
    fs::remove_all(playDir, error);
}

} // namespace

void EnterFuzzPlayDir() {
    std::string dir = (fs::temp_directory_path() / "grokhty-fuzz.XXXXXX").string();
    // mkdtemp overwrites the X's in dir itself, so playDir is taken from dir only after this call.
    Require(mkdtemp(dir.data()) != nullptr, "no temporary directory");
    playDir = dir;
    fs::current_path(playDir);
    std::atexit(RemovePlayDir);
}

void WriteInput(const char* file, const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(file, "wb");
    Require(out != nullptr, "the input cannot be written");
    Require(std::fwrite(data, 1, size, out) == size, "the input cannot be written");
    // fclose flushes what is still buffered, so a full disk may show only here, after fwrite has
    // counted every byte.
    Require(std::fclose(out) == 0, "the input cannot be written");
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void RequireGameName(const std::string& name) {
    const auto chars = DecodeUtf8(name);
    Require(chars.has_value(), "a loaded name is not UTF-8");
    // Counts decoded characters, not bytes: eight Cyrillic letters pass although they take 16
    // bytes.
    Require(chars->size() <= std::size_t{kMaxNameLength}, "a loaded name is longer than 8");
}

void RequireUnchanged(const GameState& before, const GameState& after) {
    Require(after.playerName == before.playerName && after.pocket == before.pocket &&
                after.recordName == before.recordName && after.recordMoney == before.recordMoney,
            "a refused file changed the game");
}
