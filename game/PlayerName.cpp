/*
 * Decides which names may become player files and forms the file name. PlayerFileName checks
 * nothing itself, so a typed name has to pass IsSafePlayerName first.
 */
#include "game/PlayerName.h"

#include "game/Constants.h"
#include "game/Cp1251.h"
#include "game/Utf8.h"

#include <algorithm>

bool IsNameChar(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    return !control && cp1251::CanEncode(c);
}

bool IsSafePlayerName(const std::string& name) {
    const auto chars = DecodeUtf8(name);
    // The limit counts characters, not bytes: «Вася» is 4 characters but 8 bytes of UTF-8.
    if (!chars || chars->empty() || chars->size() > std::size_t{kMaxNameLength}) return false;
    if (name == "." || name == "..") return false;
    // The name becomes a file name, so it must not lead into another directory.
    return std::all_of(chars->begin(), chars->end(),
                       [](char32_t c) { return IsNameChar(c) && c != U'/' && c != U'\\'; });
}

std::string PlayerFileName(const std::string& name) {
    return name + kPlayerFileSuffix;
}
