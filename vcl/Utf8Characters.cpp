/*
 * Reads the codeset back after setlocale succeeds, so the answer tells what is in force and not
 * which name was asked for.
 */
#include "vcl/Utf8Characters.h"

#include <array>
#include <clocale>
#include <langinfo.h>
#include <strings.h>

namespace {

bool CharactersAreUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

} // namespace

bool UseUtf8Characters() {
    // Until this call a C program runs in the "C" locale, whatever the environment says.
    std::setlocale(LC_ALL, "");
    if (CharactersAreUtf8()) return true;
    // Debian names the locale that every system has either way.
    for (const char* name : std::array{"C.UTF-8", "C.utf8"})
        if (std::setlocale(LC_CTYPE, name) != nullptr) return CharactersAreUtf8();
    return false;
}
