/*
 * Decides from the command line whether the program prints an answer and ends or goes on to its
 * windows. A single pass over the words fills a Reading, and each public function runs that pass
 * afresh, so they share no state and may be called in either order. Qt's options are only
 * recognised and stepped over here; argc and argv stay as they were.
 */
#include "windows/CommandLine.h"

#include "game/Version.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: grokhty [OPTION]... [QT-OPTION]...\n"
    "A dice betting game for one player, in Russian, that keeps its files in the\n"
    "current directory. grokhty-launch starts it in the player's play directory:\n"
    "$XDG_DATA_HOME/grokhty, or ~/.local/share/grokhty without XDG_DATA_HOME (or\n"
    "with a relative one).\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --unusable-play-directory DIR\n"
    "                 tell in a window why DIR cannot be played in, and exit 1\n"
    "                 (grokhty-launch does this when it cannot make or enter DIR)\n"
    "\n"
    "Options of the Qt toolkit, such as -platform NAME or -style NAME, are accepted.\n";

// The options Qt 6 takes off the command line itself, with one dash or two, as it reads them;
// those of the first row take the next word as their value.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "geometry",
                                                    "qwindowtitle",
                                                    "title",
                                                    "qwindowicon",
                                                    "icon",
                                                    "session",
                                                    "style",
                                                    "stylesheet",
                                                    "display",
                                                    "name",
                                                    "visual"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb",
                                         "testability"};
// Qt's options that carry their value after "=".
constexpr std::string_view kQtJoinedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

enum class Asked { Play, Help, Version, Misuse };

// problem is filled only for Misuse. unusableDirectory is independent of asked: a directory read
// before a later -h or mistake stays in the Reading.
struct Reading {
    Asked asked = Asked::Play;
    std::string problem;
    std::optional<std::string> unusableDirectory;
};

template <std::size_t N> bool Lists(const std::string_view (&names)[N], std::string_view name) {
    for (const std::string_view listed : names)
        if (listed == name) return true;
    return false;
}

// Compares only the start, so "style=fusion" passes, and so does "style=" with nothing after it.
bool IsJoinedQtOption(std::string_view name) {
    for (const std::string_view prefix : kQtJoinedOptions)
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// Reads the words in order, as getopt does: the first request or mistake decides.
Reading Read(int argc, char** argv) {
    Reading reading;
    const auto misuse = [&reading](std::string problem) {
        reading.asked = Asked::Misuse;
        reading.problem = std::move(problem);
        return reading;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // Tells only that another word exists, not what it looks like: in "-title -h" the -h is
        // the title and asks for no help.
        const bool hasValue = i + 1 < argc;
        if (word == "-h" || word == "--help") {
            reading.asked = Asked::Help;
            return reading;
        }
        if (word == "-v" || word == "--version") {
            reading.asked = Asked::Version;
            return reading;
        }
        if (word == "--unusable-play-directory") {
            if (!hasValue) return misuse("option '--unusable-play-directory' needs a directory");
            // Steps past the directory so that it is not read as an argument of its own. Given
            // twice, the option keeps the last directory.
            reading.unusableDirectory = argv[++i];
            continue;
        }
        // A lone "-" is too short to be an option and ends here, while "--" goes on with an empty
        // name and is reported as unrecognized. The size test also guards word[1] below.
        if (word.size() < 2 || word[0] != '-')
            return misuse("unexpected argument '" + std::string(word) + "'");
        // Both "-style" and "--style" become "style"; a third dash would stay in the name and
        // match nothing.
        const std::string_view name = word.substr(word[1] == '-' ? 2 : 1);
        if (Lists(kQtFlags, name) || IsJoinedQtOption(name)) continue;
        if (Lists(kQtOptionsWithValue, name)) {
            if (!hasValue) return misuse("option '" + std::string(word) + "' needs a value");
            ++i;
            continue;
        }
        return misuse("unrecognized option '" + std::string(word) + "'");
    }
    return reading;
}

// A reader that went away or a full disk is a failure, as for any tool.
int Print(std::FILE* stream, const std::string& text, int status) {
    // The text may sit in the stream's buffer, so a failed write can show up only at the flush;
    // ferror also catches one that happened earlier.
    std::fputs(text.c_str(), stream);
    return std::fflush(stream) == 0 && !std::ferror(stream) ? status : 1;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const Reading reading = Read(argc, argv);
    switch (reading.asked) {
    case Asked::Help:
        return Print(stdout, kUsage, 0);
    case Asked::Version:
        return Print(stdout, "grokhty " + std::string(kVersion) + "\n", 0);
    case Asked::Misuse:
        Print(stderr, "grokhty: " + reading.problem + "\n" + kUsage, 2);
        // The status stays 2 even if the usage could not be written.
        return 2;
    case Asked::Play:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> UnusablePlayDirectory(int argc, char** argv) {
    return Read(argc, argv).unusableDirectory;
}
