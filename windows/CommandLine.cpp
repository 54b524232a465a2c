#include "windows/CommandLine.h"

#include "game/Version.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: grokhty [QT-OPTION]...\n"
    "A dice betting game for one player, in Russian. It plays in the current directory;\n"
    "grokhty-launch starts it in the player's own play directory.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --unusable-play-directory DIR\n"
    "             tell in a window why DIR cannot be played in, and exit 1\n"
    "             (grokhty-launch does this when it cannot make or enter DIR)\n"
    "\n"
    "Options of the Qt toolkit, such as -platform NAME or -style NAME, are accepted.\n";

// A reader that went away or a full disk is a failure, as for any tool.
int Print(const char* text) {
    std::fputs(text, stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") return Print(kUsage);
        if (option == "--version")
            return Print(("grokhty " + std::string(kVersion) + "\n").c_str());
    }
    return std::nullopt;
}

std::optional<std::string> UnusablePlayDirectory(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--unusable-play-directory") return argv[i + 1];
    return std::nullopt;
}
