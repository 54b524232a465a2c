/*
 * Replaces stat for the process and hands each call to the C library's. While the shared flag is
 * set, a path that is not found is looked up again under a listed name that differs only in case.
 * The object's lifetime sets and clears the flag.
 */
#include "tests/game/CaseBlindNames.h"

#include <cerrno>
#include <dirent.h>
#include <dlfcn.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace {

// A flag, not a count: of two overlapping objects, the first destroyed ends the effect for both.
bool blind = false;

using Stat = int(const char*, struct stat*);

Stat* RealStat() {
    // RTLD_NEXT skips the stat defined here, which would otherwise call itself without end.
    static auto* real = reinterpret_cast<Stat*>(dlsym(RTLD_NEXT, "stat"));
    return real;
}

// The name the current directory lists for path, when only the case of its letters differs.
std::string ListedAlike(const char* path) {
    std::string found;
    if (DIR* dir = opendir(".")) {
        while (const dirent* entry = readdir(dir))
            if (strcasecmp(entry->d_name, path) == 0) found = entry->d_name;
        closedir(dir);
    }
    return found;
}

} // namespace

CaseBlindNames::CaseBlindNames() {
    blind = true;
}

CaseBlindNames::~CaseBlindNames() {
    blind = false;
}

extern "C" int stat(const char* path, struct stat* found) {
    const int result = RealStat()(path, found);
    if (result == 0 || !blind || errno != ENOENT) return result;
    // Entries carry no slash, so only a bare name can match: "P.DAT" finds "p.dat", "sub/P.DAT"
    // finds nothing.
    const std::string alike = ListedAlike(path);
    return alike.empty() ? result : RealStat()(alike.c_str(), found);
}
