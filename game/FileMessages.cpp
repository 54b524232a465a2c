#include "game/FileMessages.h"

#include "game/Constants.h"
#include "game/Messages.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Found { Missing, NotAFile, Unreadable, File };

Found WhatLiesAt(const std::string& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) != 0) {
        if (errno == EACCES) return Found::Unreadable;
        // A link that leads nowhere is there all the same, and the launcher leaves it be.
        return lstat(path.c_str(), &found) == 0 ? Found::NotAFile : Found::Missing;
    }
    if (!S_ISREG(found.st_mode)) return Found::NotAFile;
    return access(path.c_str(), R_OK) == 0 ? Found::File : Found::Unreadable;
}

// The directory the launcher starts the game in.
bool InPlayDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path dir;
    if (data && *data)
        dir = data;
    else if (home && *home)
        dir = fs::path(home) / ".local" / "share";
    else
        return false;
    std::error_code error;
    return fs::equivalent(dir / "grokhty", ".", error);
}

// The fixed line, a blank one, then the player if one is named, the file, and the advice.
std::string Message(const std::string& fixed, const std::string& file, const std::string& advice,
                    const std::string& player = "") {
    std::string text = fixed + "\n\n";
    if (!player.empty()) text += "Игрок: " + player + "\n";
    text += "Файл: " + fs::absolute(file).string();
    if (!advice.empty()) text += "\n" + advice;
    return text;
}

// Short lines, each command at the start of one, so that the box never breaks a command.
constexpr const char* kNotAFile = "На месте файла лежит папка или особый файл.";
constexpr const char* kUnreadable =
    "Игре не дано право читать этот файл.\nРазрешите чтение (chmod u+r) и попробуйте снова.";
constexpr const char* kLauncherSeeds =
    "\ngrokhty-launch положит на его место начальный,\nи лучший результат начнётся с пустого.";

std::string RecordAdvice(Found found) {
    switch (found) {
    case Found::Missing:
        return InPlayDirectory()
                   ? "Файла нет. Запустите игру командой\ngrokhty-launch: она положит "
                     "на место начальный файл."
                   : "Игра запущена не в своей папке.\nЗапустите её командой "
                     "grokhty-launch.";
    case Found::NotAFile:
        return kNotAFile + std::string("\nУберите его оттуда:") + kLauncherSeeds;
    case Found::Unreadable:
        return kUnreadable;
    case Found::File:
        break;
    }
    return "";
}

} // namespace

std::string CannotOpenRecordMessage() {
    return Message(kCannotOpenRecordFile, kRecordFile, RecordAdvice(WhatLiesAt(kRecordFile)));
}

std::string DamagedRecordMessage() {
    return Message(kDamagedRecordFile, kRecordFile,
                   "Игра его не меняет. Его можно удалить:" + std::string(kLauncherSeeds));
}

std::string DamagedPlayerMessage(const std::string& name, const std::string& file) {
    return Message(kDamagedPlayerFile, file,
                   "Игра его не меняет. Его можно удалить\nили начать игру игрока " + name +
                       " заново («Новый игрок»).",
                   name);
}

std::string CannotSaveMessage(const std::string& fixed, const std::string& file) {
    const fs::path path = fs::absolute(file);
    struct stat found {};
    if (stat(file.c_str(), &found) == 0 && S_ISREG(found.st_mode) &&
        access(file.c_str(), W_OK) != 0)
        return Message(fixed, file,
                       "Игре не дано право менять этот файл.\nРазрешите запись (chmod u+w), и "
                       "следующий бросок его сохранит.");
    if (access(path.parent_path().c_str(), W_OK) != 0)
        return Message(fixed, file, "Игре не дано право писать в эту папку.");
    return fixed;
}

std::string PlayerNotFoundMessage(const std::string& name, const std::string& file) {
    switch (WhatLiesAt(file)) {
    case Found::NotAFile:
        return Message(PlayerNotFound(name), file, kNotAFile);
    case Found::Unreadable:
        return Message(PlayerNotFound(name), file, kUnreadable);
    case Found::Missing:
    case Found::File:
        break;
    }
    return PlayerNotFound(name);
}
