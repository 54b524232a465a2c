#pragma once

#include <string>

// Names each case of a parameterised table after its label, so that ctest lists the case
// by what it checks.
inline constexpr auto ByLabel = [](const auto& info) { return std::string(info.param.label); };
