/*
 * Builds three texts around kVersion, so all of them show the same version.
 */
#include "game/Captions.h"

#include "game/Version.h"

std::string MainCaption(const std::string& player) {
    const std::string caption = std::string("Grokhty v") + kVersion;
    // An empty player, the default argument, leaves the bare caption.
    return player.empty() ? caption : caption + "  -  играет   " + player;
}

std::string StatusText() {
    return std::string("«Грохты» ") + kVersion + " — игра в кости на удачу";
}

std::string VersionLine() {
    return std::string("Версия ") + kVersion;
}
