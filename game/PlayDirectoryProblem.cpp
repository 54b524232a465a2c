#include "game/PlayDirectoryProblem.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The directory itself, or the nearest one above it that exists: the one that refused.
fs::path NearestExisting(fs::path dir) {
    std::error_code error;
    while (!fs::exists(dir, error) && dir.has_relative_path())
        dir = dir.parent_path();
    return dir;
}

// The first error that making dir as the launcher does (the directories above it as usual,
// itself for the player alone) or using it gives; 0 if both work now.
int WhatRefuses(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir.parent_path(), error);
    if (error) return error.value();
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (!fs::is_directory(dir, error)) return ENOTDIR;
    return access(dir.c_str(), R_OK | W_OK | X_OK) == 0 ? 0 : errno;
}

std::string Remedy(const fs::path& dir, int error) {
    switch (error) {
    case ENOTDIR:
    case EEXIST:
        return "На её месте или на месте папки над ней лежит файл.\n"
               "Уберите его или укажите в XDG_DATA_HOME другую папку.";
    case EACCES:
    case EPERM:
        return "Игре не дано право писать туда. Разрешите запись\nкомандой chmod u+rwx " +
               NearestExisting(dir).string() + "\nили укажите в XDG_DATA_HOME другую папку.";
    case ENAMETOOLONG:
        return "Путь к ней слишком длинный.\nУкажите в XDG_DATA_HOME папку покороче.";
    case ENOSPC:
    case EDQUOT:
        return "На диске не осталось места (или кончилась квота).\n"
               "Освободите место и запустите игру снова.";
    case EROFS:
        return "Диск открыт только для чтения.\nПодключите его для записи и запустите игру снова.";
    case 0:
        return "Теперь она доступна: запустите игру снова.";
    default:
        return "Создать её не удалось (системная ошибка: " + std::string(std::strerror(error)) +
               ").\nУкажите в XDG_DATA_HOME другую папку.";
    }
}

} // namespace

std::string UnusablePlayDirectoryMessage(const std::string& dir) {
    return "Папка игры недоступна!\n\nПапка: " + dir + "\n" + Remedy(dir, WhatRefuses(dir));
}
