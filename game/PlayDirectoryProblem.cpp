#include "game/PlayDirectoryProblem.h"

#include "game/Constants.h"
#include "game/UserName.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFixed = "Папка игры недоступна!\n\n";
constexpr const char* kOtherDirectory = "Укажите в XDG_DATA_HOME другую папку.";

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

// The player may take the entry at path away: he may write in its directory, and a shared
// one with the sticky bit, such as /tmp, lets him take only his own.
bool MayRemove(const fs::path& path, const struct stat& entry) {
    const fs::path parent = path.parent_path();
    struct stat dir = {};
    return access(parent.c_str(), W_OK | X_OK) == 0 && stat(parent.c_str(), &dir) == 0 &&
           (!(dir.st_mode & S_ISVTX) || dir.st_uid == geteuid() || entry.st_uid == geteuid());
}

std::string LinkAdvice(const fs::path& dir, const struct stat& link) {
    std::error_code error;
    const fs::path target = fs::read_symlink(dir, error);
    std::string text = "На её месте лежит ссылка";
    if (!error) text += " на " + target.string();
    text += link.st_uid == geteuid()
                ? ".\n"
                : ",\nи положил её пользователь " + UserName(link.st_uid) + ".\n";
    text += "Игра играет только в настоящей папке, не по ссылке.\n";
    if (!MayRemove(dir, link))
        return text + "Убрать ссылку может только её владелец.\n" + kOtherDirectory;
    // The player's own link to a directory of his: that directory can take the link's place.
    struct stat led = {};
    if (link.st_uid == geteuid() && stat(dir.c_str(), &led) == 0 && S_ISDIR(led.st_mode) &&
        led.st_uid == geteuid())
        return text + "Перенесите на место ссылки саму папку:\nrm " + dir.string() + "\nmv " +
               fs::canonical(dir, error).string() + " " + dir.string();
    return text + "Уберите её командой\nrm " + dir.string() + "\nи запустите игру снова.";
}

std::string StrangersDirectoryAdvice(const fs::path& dir, const struct stat& found) {
    const std::string text = "Она принадлежит пользователю " + UserName(found.st_uid) +
                             ", и он может\nчитать и менять в ней деньги игроков.\n";
    if (!MayRemove(dir, found)) return text + kOtherDirectory;
    return text + "Переименуйте её, и игра сделает себе новую:\nmv " + dir.string() + " " +
           dir.string() + ".чужая";
}

// What makes dir not the player's own to play in: a link, another user's directory, or one
// that others may write in; nothing for a directory of his or none at all.
std::optional<std::string> NotOwnAdvice(const fs::path& dir) {
    struct stat found = {};
    if (lstat(dir.c_str(), &found) != 0) return std::nullopt;
    if (S_ISLNK(found.st_mode)) return LinkAdvice(dir, found);
    if (!S_ISDIR(found.st_mode)) return std::nullopt;
    if (found.st_uid != geteuid()) return StrangersDirectoryAdvice(dir, found);
    if (found.st_mode & (S_IWGRP | S_IWOTH))
        return "В неё могут писать другие пользователи,\nи они могли бы менять деньги игроков.\n"
               "Запретите им запись командой\nchmod go-w " +
               dir.string() + "\nи запустите игру снова.";
    return std::nullopt;
}

// The errno that writing a small file into dir and flushing it gives now, 0 if it works;
// the file goes again at once, under the name of a save's temporary file.
int WhatRefusesAFile(const fs::path& dir) {
    std::string path = (dir / ".rekord.rek.grokhty-tmp.XXXXXX").string();
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    const char bytes[] = "\0\0\0\0\1\0\0\0";
    int error =
        write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes) && fsync(fd) == 0
            ? 0
            : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    unlink(path.c_str());
    return error;
}

// Why no file can be written into dir now, told as the other reasons are where it is one.
std::string FileRefusedAdvice(const fs::path& dir, int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case EACCES:
    case EPERM:
        return Remedy(dir, error);
    default:
        return "Записать в неё файл не удалось (системная ошибка: " +
               std::string(std::strerror(error)) + ").\nПроверьте диск и запустите игру снова.";
    }
}

// The launcher seeds a new play directory with the best result shipped with the game, from
// the place it names in GROKHTY_SEED.
std::optional<std::string> SeedAdvice(const fs::path& dir) {
    struct stat found = {};
    if (lstat((dir / kRecordFile).c_str(), &found) == 0) return std::nullopt;
    const std::string missing = "В ней нет файла rekord.rek, и положить туда\nначальный не удалось";
    if (const char* seed = std::getenv("GROKHTY_SEED"); seed && *seed) {
        const std::string where =
            " там,\nгде его берёт grokhty-launch:\n" + std::string(seed) + "\nПереустановите игру.";
        if (stat(seed, &found) != 0 || !S_ISREG(found.st_mode))
            return missing + ": его нет" + where;
        if (access(seed, R_OK) != 0) return missing + ": его не прочесть" + where;
    }
    const int error = WhatRefusesAFile(dir);
    if (error == 0) return std::nullopt;
    return missing + ".\n" + FileRefusedAdvice(dir, error);
}

// Without an absolute data directory the play directory lies under the home directory,
// which HOME names.
std::string NoHomeMessage() {
    const char* home = std::getenv("HOME");
    std::string text = kFixed;
    if (home && *home)
        text += "Путь в HOME (" + std::string(home) + ") не полный,\n";
    else
        text += "Не задана переменная HOME,\n";
    text += "и игра не знает, где домашняя папка игрока.\n";
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data)
        text +=
            "Путь в XDG_DATA_HOME (" + std::string(data) + ") не полный,\nи игра его не берёт.\n";
    return text + "Задайте HOME или укажите в XDG_DATA_HOME\nполный путь к папке, начиная с /.";
}

} // namespace

std::string UnusablePlayDirectoryMessage(const std::string& dir) {
    if (!fs::path(dir).is_absolute()) return NoHomeMessage();
    std::string text = kFixed + std::string("Папка: ") + dir + "\n";
    if (const auto advice = NotOwnAdvice(dir)) return text + *advice;
    if (const int error = WhatRefuses(dir)) return text + Remedy(dir, error);
    if (const auto advice = SeedAdvice(dir)) return text + *advice;
    return text + Remedy(dir, 0);
}
