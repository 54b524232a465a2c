/*
 * Gives each test a temporary folder as its current directory, with a runtime directory beside it,
 * and holds the helpers that write and read files there by relative path. SetUp makes both folders
 * before it changes directory. TearDown first goes back, then removes the play directory, and lets
 * the runtime directory go last.
 */
#include "tests/support/PlayDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

void PlayDirTest::SetUp() {
    std::string dir = (fs::temp_directory_path() / "grokhty-test.XXXXXX").string();
    if (!mkdtemp(dir.data())) throw std::runtime_error("no temporary directory");
    dir_ = dir;
    // Made outside dir_, where TreeHere would list it among the game's files.
    runtime_.emplace(fs::temp_directory_path());
    previous_ = fs::current_path();
    fs::current_path(dir_);
}

void PlayDirTest::TearDown() {
    fs::current_path(previous_);
    fs::remove_all(dir_);
    runtime_.reset();
}

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

void WriteTree(const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files) {
        const fs::path file(path);
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> TreeHere() {
    std::map<std::string, std::string> tree;
    // The keys keep the leading dot, as in "./rekord.rek".
    for (const auto& entry : fs::recursive_directory_iterator("."))
        tree[entry.path().string()] = entry.is_directory() ? "<dir>" : ReadFile(entry.path());
    return tree;
}
