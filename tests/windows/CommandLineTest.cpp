// The launcher hands the game a play directory it could not use after an option of its
// own, among the Qt options.
#include "windows/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<std::string> UnusableIn(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    return UnusablePlayDirectory(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, UnusablePlayDirectoryIsTheWordAfterItsOption) {
    EXPECT_EQ(UnusableIn({"grokhty", "-platform", "xcb", "--unusable-play-directory",
                          "/home/оля/.local/share/grokhty", "-style", "Fusion"}),
              "/home/оля/.local/share/grokhty");
    EXPECT_EQ(UnusableIn({"grokhty", "-platform", "xcb"}), std::nullopt);
    EXPECT_EQ(UnusableIn({"grokhty", "--unusable-play-directory"}), std::nullopt);
}

} // namespace
