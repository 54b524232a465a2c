#pragma once

#include <optional>
#include <string>
#include <string_view>

// The save files keep names one byte a character, in Windows-1251; everything else
// in the game is UTF-8. The mapping is one-to-one over all 256 bytes (the one
// unassigned byte, 0x98, stands for U+0098), so a decoded name always encodes back.
namespace cp1251 {

bool CanEncode(char32_t c);
// Nothing when the text is not valid UTF-8 or holds a character Windows-1251 lacks.
std::optional<std::string> Encode(std::string_view utf8);
std::string Decode(std::string_view bytes);

} // namespace cp1251
