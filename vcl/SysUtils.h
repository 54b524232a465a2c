#pragma once

#include <string>

// Digits only: no separators, no padding.
inline std::string IntToStr(long long value) {
    return std::to_string(value);
}
