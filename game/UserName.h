#pragma once

#include <string>
#include <sys/types.h>

// A user as the player knows him: his login name, or his number where the system knows no
// name for it.
std::string UserName(uid_t uid);
