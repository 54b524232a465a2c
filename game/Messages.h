#pragma once

#include <string>

// The game's fixed messages.
inline constexpr const char* kCannotCreatePlayerFile = "Файл не удается создать!";
inline constexpr const char* kCannotCreateRecordFile = "Не удается создать файл с новым рекордом!";
inline constexpr const char* kCannotOpenRecordFile = "Не могу открыть файл с лучшим результатом!";
inline constexpr const char* kDamagedRecordFile = "Файл с лучшим результатом повреждён!";
inline constexpr const char* kDamagedPlayerFile = "Файл игрока повреждён!";
// On the standard error: without a screen there is no window to show a box in.
inline constexpr const char* kNoGraphicalSession =
    "Игре нужен графический сеанс (X11 или Wayland): запустите её с рабочего стола.";

inline std::string PlayerNotFound(const std::string& name) {
    return "Не могу найти игрока с именем - " + name + " !";
}

// A name that cannot name a player file, and what to do: the name dialog comes back with it.
inline std::string UnsafeNameMessage() {
    return std::string(kCannotCreatePlayerFile) +
           "\n\nИмя игрока становится именем его файла, поэтому в имени не может быть\n"
           "знаков «/» и «\\» и управляющих знаков, и оно не может быть «.» или «..».\n"
           "Исправьте имя и нажмите «OK!».";
}

inline std::string PlayingElsewhere(const std::string& name) {
    return "Игрок " + name + " уже играет в другом окне!";
}

inline std::string AlreadyRegistered(const std::string& name) {
    return "Игрок " + name + " уже есть. Начать его игру заново?";
}
