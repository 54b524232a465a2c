#include "game/ListedName.h"

#include "game/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Small letters for the capitals Windows-1251 has: Latin, Cyrillic, and Ґ.
char32_t Small(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u0410' && c <= U'\u042F')) return c + 0x20;
    if (c >= U'\u0400' && c <= U'\u040F') return c + 0x50;
    if (c == U'\u0490') return U'\u0491';
    return c;
}

std::u32string Folded(const std::string& name) {
    std::u32string chars = DecodeUtf8(name).value_or(U"");
    std::transform(chars.begin(), chars.end(), chars.begin(), Small);
    return chars;
}

} // namespace

std::string ListedName(const std::string& fileName) {
    struct stat found = {};
    if (stat(fileName.c_str(), &found) != 0) return fileName;
    const std::u32string folded = Folded(fileName);
    std::vector<std::string> alike;
    std::error_code error;
    for (fs::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name == fileName) return fileName;
        if (!folded.empty() && Folded(name) == folded) alike.push_back(name);
    }
    // Where the file system takes names regardless of case, one listed name is like it.
    return alike.size() == 1 ? alike.front() : fileName;
}
