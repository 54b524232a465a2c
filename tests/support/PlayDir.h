#pragma once

#include "tests/support/RuntimeDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Each test runs in a fresh, empty play directory, because
// the game reads and writes its files in the current directory. It has a runtime directory
// of its own beside it too: the game's private locks there are named after the play
// directory's inode, which a test running at the same time may get once this one is gone.
class PlayDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
    std::optional<RuntimeDir> runtime_;
};

// A fixture written byte by byte.
std::string Bytes(std::initializer_list<unsigned char> bytes);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// Writes each file, with the folders its path names.
void WriteTree(const std::map<std::string, std::string>& files);
std::string ReadFile(const std::filesystem::path& path);
// Every entry below the current directory with its contents ("<dir>" for a directory),
// so a test sees both changed bytes and a leftover file.
std::map<std::string, std::string> TreeHere();
