/*
 * Turns a user id into text through the system's user database.
 */
#include "game/UserName.h"

#include <pwd.h>
#include <vector>

std::string UserName(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry = {}, *found = nullptr;
    // An unknown id also returns 0, so found must be tested too. The name lies in buffer and is
    // copied out on return.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(uid);
}
