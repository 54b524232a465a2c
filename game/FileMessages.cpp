#include "game/FileMessages.h"

#include "game/Constants.h"
#include "game/Cp1251.h"
#include "game/Messages.h"
#include "game/PlayDirectory.h"
#include "game/UserName.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What a path leads to once links are followed. File means a regular file this user may read;
// Unreadable also covers a path that runs through a directory this user may not search.
enum class Found { Missing, NotAFile, Unreadable, File };

Found WhatLiesAt(const std::string& path) {
    struct stat found = {};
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
    // A relative one is ignored, as by the launcher.
    if (data && *data == '/')
        dir = data;
    else if (home && *home)
        dir = fs::path(home) / ".local" / "share";
    else
        return false;
    std::error_code error;
    return fs::equivalent(dir / "grokhty", ".", error);
}

// The file's full path; one in a play directory that has lost its name is told by the
// path the directory had.
std::string FullPath(const std::string& file) {
    std::error_code failed;
    // A relative name needs the current directory, which has no path after its removal. The error
    // code keeps that from throwing and leads to the noted path instead.
    const fs::path path = fs::absolute(file, failed);
    return failed ? (fs::path(PlayDirectoryPath()) / file).string() : path.string();
}

// The fixed line, a blank one, then the player if one is named, the file, and the advice.
std::string Message(const std::string& fixed, const std::string& file, const std::string& advice,
                    const std::string& player = "") {
    std::string text = fixed + "\n\n";
    if (!player.empty()) text += "Игрок: " + player + "\n";
    text += "Файл: " + FullPath(file);
    // An empty advice leaves the path as the last line, with no line break after it.
    if (!advice.empty()) text += "\n" + advice;
    return text;
}

// Short lines, each command at the start of one, so that the box never breaks a command.
constexpr const char* kNotAFile = "На месте файла лежит папка или особый файл.";
// Starts with a line break, so it has to be appended to a line of advice and cannot stand alone.
constexpr const char* kLauncherSeeds =
    "\ngrokhty-launch положит на его место начальный,\nи лучший результат начнётся с пустого.";

// Who saves again after a failed save, as the advice ends: after a comma, as a sentence of
// its own, or after a semicolon. A throw's save is tried again by the game on the next throw;
// a registration ends, and only the player can try it again.
struct Retry {
    const char* joined;
    const char* sentence;
    const char* clause;
};
constexpr Retry kGameRetries{"\nи игра сохранит его в следующий раз.",
                             "Игра попробует снова в следующий раз.",
                             "игра попробует снова в следующий раз."};
constexpr Retry kPlayerRetries{"\nи зарегистрируйтесь снова.", "Зарегистрируйтесь снова.",
                               "зарегистрируйтесь снова."};

// The directory the game is in can still be named by a path from the root; a removed one
// cannot.
bool CurrentDirectoryHasPath() {
    return !CurrentDirectoryPath().empty();
}

std::string LostDirectoryAdvice(const Retry& retry) {
    if (PlayDirectoryReplaced())
        return "Папку игры удалили, и на её месте теперь другая.\n"
               "В неё эта игра не пишет: закройте игру\nи запустите её снова.";
    return std::string("Папки игры нет на месте: её удалили, переименовали\n"
                       "или отключили её диск. Верните её на место,") +
           retry.joined;
}

fs::path DirectoryOf(const std::string& file) {
    const fs::path parent = fs::path(file).parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// The file's directory as the player types it in a command.
std::string FullDirectoryPath(const std::string& file) {
    return fs::path(FullPath(file)).parent_path().string();
}

constexpr const char* kOwnPlayDirectory = "Играйте в своей папке: запустите игру командой\n"
                                          "grokhty-launch.";

// Why the game may not read file, with the remedy that holds for it: a directory of the
// player's that he shut, another user's directory or file, or a file of his own he shut.
std::string UnreadableAdvice(const std::string& file) {
    struct stat dir = {}, found = {};
    if (access(DirectoryOf(file).c_str(), X_OK) != 0) {
        if (stat(DirectoryOf(file).c_str(), &dir) == 0 && dir.st_uid != geteuid())
            return "Игре не дано право войти в папку игры: она\nпринадлежит пользователю " +
                   UserName(dir.st_uid) + ".\n" + kOwnPlayDirectory;
        return "Игре не дано право войти в папку игры.\nРазрешите командой\nchmod u+rwx " +
               FullDirectoryPath(file) + "\nи попробуйте снова.";
    }
    if (stat(file.c_str(), &found) == 0 && found.st_uid != geteuid())
        return "Игре не дано право читать этот файл: он\nпринадлежит пользователю " +
               UserName(found.st_uid) + ".\n" + kOwnPlayDirectory;
    return "Игре не дано право читать этот файл.\nРазрешите чтение командой\nchmod u+r " +
           FullPath(file) + "\nи попробуйте снова.";
}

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
        return UnreadableAdvice(kRecordFile);
    case Found::File:
        break;
    }
    return "";
}

// Marked by chattr +i; a file that cannot be opened to ask is taken as unmarked.
bool LockedAgainstChanges(const fs::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool locked = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL);
    close(fd);
    return locked;
}

// In a shared directory with the sticky bit, such as /tmp, only a file's owner may replace it.
bool OthersFileInSharedDirectory(const std::string& file) {
    struct stat dir = {}, found = {};
    return stat(DirectoryOf(file).c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) &&
           lstat(file.c_str(), &found) == 0 && found.st_uid != geteuid();
}

// What refuses even the file's owner: the file or its directory locked against changes,
// which only its owner or root can lift; or another user's file in a shared directory.
std::string RefusedChangeAdvice(const std::string& file, const Retry& retry) {
    const std::string lift = "Защиту снимает владелец или root командой\nchattr -i ";
    if (LockedAgainstChanges(file))
        return "Файл защищён от изменений (chattr +i).\n" + lift + FullPath(file) + retry.joined;
    if (LockedAgainstChanges(DirectoryOf(file)))
        return "Папка игры защищена от изменений (chattr +i).\n" + lift + FullDirectoryPath(file) +
               retry.joined;
    if (OthersFileInSharedDirectory(file))
        return std::string("Файл принадлежит другому пользователю, а в этой общей\n"
                           "папке чужой файл заменяет только его владелец.\n") +
               kOwnPlayDirectory;
    return std::string("Система не даёт менять этот файл (EPERM).\n") + retry.sentence;
}

// What this user may not do: follow another user's link, change the file, or write in its
// directory, his own (such as one set to mode 000) or another user's.
std::string AccessAdvice(const std::string& file, const Retry& retry) {
    struct stat link = {};
    if (lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid != geteuid())
        return std::string("На месте файла ссылка другого пользователя,\nи игра по ней не "
                           "пишет. Удалите её,") +
               retry.joined;
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0)
        return std::string("Игре не дано право менять этот файл.\nРазрешите запись (chmod u+w),") +
               retry.joined;
    struct stat dir = {};
    if (stat(DirectoryOf(file).c_str(), &dir) == 0 && dir.st_uid == geteuid())
        return "Игре не дано право писать в эту папку.\nРазрешите запись командой\nchmod u+rwx " +
               FullDirectoryPath(file) + retry.joined;
    return std::string("Игре не дано право писать в эту папку:\nона принадлежит другому "
                       "пользователю.\n") +
           kOwnPlayDirectory;
}

std::string SaveAdvice(const std::string& file, int error, const Retry& retry) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return std::string("На диске не осталось места (или кончилась квота).\n"
                           "Освободите место,") +
               retry.joined;
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
        return "Файловая система не принимает такое имя файла.\n"
               "Выберите другое имя («Новый игрок»).";
    case EPERM:
        return RefusedChangeAdvice(file, retry);
    case EROFS:
        return std::string("Диск с папкой игры открыт только для чтения.\n"
                           "Подключите его для записи,") +
               retry.joined;
    case EACCES:
        return AccessAdvice(file, retry);
    case ENOENT:
        return "Папки, в которой должен лежать файл, нет.";
    case EIO:
        return std::string("Диск не смог записать файл (ошибка ввода-вывода).\n"
                           "Проверьте диск; ") +
               retry.clause;
    case ENOTCONN:
    case ESTALE:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case EHOSTDOWN:
        return std::string("Диск с папкой игры отключён или недоступен.\n"
                           "Подключите его снова,") +
               retry.joined;
    default:
        return "Записать файл не удалось (системная ошибка: " + std::string(std::strerror(error)) +
               ").\n" + retry.sentence;
    }
}

std::string SaveFailedMessage(const std::string& fixed, const std::string& file, int error,
                              const Retry& retry) {
    if (!CurrentDirectoryHasPath()) return Message(fixed, file, LostDirectoryAdvice(retry));
    if (WhatLiesAt(file) == Found::NotAFile)
        return Message(fixed, file,
                       kNotAFile + std::string("\nУберите его оттуда,") + retry.joined);
    const std::string advice = SaveAdvice(file, error, retry);
    return advice.empty() ? fixed : Message(fixed, file, advice);
}

// What stays in the player's file after its last save failed; pocket says which pocket.
// Something else in its place, or no file at all, keeps no sum: the player starts anew.
// Where the play directory has lost its name, the file is where the directory went.
std::string PocketLost(const std::string& file, const std::string& pocket) {
    const std::string anew = "\nЗарегистрируйте игрока снова («Новый игрок»).";
    switch (CurrentDirectoryHasPath() ? WhatLiesAt(file) : Found::File) {
    case Found::NotAFile:
        return Message(kCannotCreatePlayerFile, file,
                       pocket + " не сохранён,\nа на месте файла лежит папка или особый файл.\n" +
                           "Уберите его оттуда." + anew);
    case Found::Missing:
        return Message(kCannotCreatePlayerFile, file,
                       pocket + " не сохранён,\nа файла игрока больше нет." + anew);
    case Found::Unreadable:
    case Found::File:
        break;
    }
    return Message(kCannotCreatePlayerFile, file,
                   pocket + " не сохранён:\nв файле остаётся прежняя сумма.");
}

// The bytes of a file name as printf turns them back in a shell command: each one but a
// plain letter, digit, dot, dash or underscore as an octal escape.
std::string PrintfEscaped(const std::string& bytes) {
    std::string escaped;
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '.' || c == '-' || c == '_';
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            const char octal[] = {'\\', static_cast<char>('0' + (c >> 6)),
                                  static_cast<char>('0' + (c >> 3 & 7)),
                                  static_cast<char>('0' + (c & 7)), '\0'};
            escaped += octal;
        }
    }
    return escaped;
}

// A word for the shell, whatever it holds.
std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The player's file under its name in Windows-1251, as the game on Windows and copies from
// it name it, where this game looks for the name in UTF-8.
std::optional<std::string> Cp1251Twin(const std::string& file) {
    const auto bytes = cp1251::Encode(file);
    struct stat found = {};
    if (!bytes || *bytes == file || lstat(bytes->c_str(), &found) != 0 || !S_ISREG(found.st_mode))
        return std::nullopt;
    return bytes;
}

std::string Cp1251TwinAdvice(const std::string& file, const std::string& twin) {
    return "Его нет, но рядом лежит файл с этим именем\nв кодировке Windows-1251, "
           "как его пишет Windows.\nПереименуйте его командами\ncd " +
           ShellQuoted(FullDirectoryPath(file)) + "\nmv \"$(printf '" + PrintfEscaped(twin) +
           "')\" " + ShellQuoted(fs::path(file).filename().string()) + "\nи войдите снова.";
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

std::string CannotSaveMessage(const std::string& fixed, const std::string& file, int error) {
    return SaveFailedMessage(fixed, file, error, kGameRetries);
}

std::string CannotRegisterMessage(const std::string& file, int error) {
    return SaveFailedMessage(kCannotCreatePlayerFile, file, error, kPlayerRetries);
}

std::string PocketLostAtEndMessage(const std::string& file, Money pocket) {
    return PocketLost(file, "Игра закрывается, и карман " + std::to_string(pocket) + " $");
}

std::string PocketLostOnLeavingMessage(const std::string& file, Money pocket) {
    return PocketLost(file, "Карман " + std::to_string(pocket) + " $ снова");
}

std::string RecordLostAtEndMessage(Money money, int error) {
    const std::string busy =
        error == EWOULDBLOCK ? "Его сейчас сохраняет другая игра в этой папке.\n" : "";
    return Message(kCannotCreateRecordFile, kRecordFile,
                   busy + "Игра закрывается, и рекорд " + std::to_string(money) +
                       " $ не сохранён:\nв файле остаётся прежний.");
}

// Makes sense only after RememberPlayDirectory has noted a path; without one, both lines show the
// current directory.
std::string MovedDirectoryMessage() {
    return "Папка игры переехала!\n\nБыла: " + PlayDirectoryPath() +
           "\nТеперь: " + CurrentDirectoryPath() +
           "\nИгра сохраняет всё в неё, но grokhty-launch\nищет её на прежнем месте. "
           "Верните ей прежнее имя.";
}

std::string PlayerNotFoundMessage(const std::string& name, const std::string& file) {
    switch (WhatLiesAt(file)) {
    case Found::NotAFile:
        return Message(PlayerNotFound(name), file, kNotAFile);
    case Found::Unreadable:
        return Message(PlayerNotFound(name), file, UnreadableAdvice(file));
    case Found::Missing:
        if (const auto twin = Cp1251Twin(file))
            return Message(PlayerNotFound(name), file, Cp1251TwinAdvice(file, *twin));
        break;
    case Found::File:
        break;
    }
    return PlayerNotFound(name);
}

std::string StrangersLockMessage(const std::string& name, const std::string& lockFile) {
    return Message("Чужой файл на месте замка игрока!", lockFile,
                   "Его положил другой пользователь, и убрать его игра не может.\n"
                   "Игра идёт, но второе окно с этим игроком не остановит.\n"
                   "Играйте в своей папке: запустите игру командой\ngrokhty-launch.",
                   name);
}

namespace {

// Why no lock keeps the player's other games off the file, and what the player can do.
std::string NoLockAdvice(const SaveLock& lock) {
    switch (lock.Why()) {
    case NoLock::SharedFolder:
        return std::string("В эту папку пишут и другие пользователи, а своей\n"
                           "папки для замков (XDG_RUNTIME_DIR) у игры нет.\n") +
               kOwnPlayDirectory;
    case NoLock::StrangersFile:
        return "На месте замка лежит чужой файл или папка:\n" + FullPath(lock.BesideFile()) +
               "\nИгра убрать его не может. " + kOwnPlayDirectory;
    case NoLock::StrangersHold:
        return "Замок держит процесс другого пользователя:\n" + FullPath(lock.BesideFile()) + "\n" +
               kOwnPlayDirectory;
    case NoLock::FileSystem:
        break;
    }
    return "Файловая система этой папки не держит замков (" +
           std::string(std::strerror(lock.Error())) + ").\n" + kOwnPlayDirectory;
}

} // namespace

std::string NoRecordLockMessage(const SaveLock& lock, Money money) {
    return Message("Рекорд " + std::to_string(money) + " $ пока не сохранён!", kRecordFile,
                   "Без замка другая игра могла бы записать поверх него меньший.\n" +
                       NoLockAdvice(lock) +
                       "\nРекорд остаётся в игре: она сохранит его, как только сможет.");
}

std::string UnguardedPlayerMessage(const std::string& name, const std::string& file,
                                   const SaveLock& lock) {
    if (lock.Why() == NoLock::StrangersFile) return StrangersLockMessage(name, lock.BesideFile());
    return Message("Второе окно с этим игроком игра не остановит!", file,
                   NoLockAdvice(lock) +
                       "\nИгра идёт, но карман, который другое окно записало,\n"
                       "она не затрёт: свой она тогда не сохранит и скажет об этом.",
                   name);
}

std::string PlayerChangedElsewhereMessage(const std::string& file, Money pocket) {
    return Message(kCannotCreatePlayerFile, file,
                   "Этим игроком играют и в другом окне: оно записало\nв файл свой карман. "
                   "Игра не пишет поверх него,\nи карман " +
                       std::to_string(pocket) +
                       " $ не сохранён. Играйте этим игроком\nв одном окне.");
}
