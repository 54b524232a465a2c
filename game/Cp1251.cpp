/*
 * Converts text between UTF-8 and Windows-1251 by way of code points. Encode decodes the UTF-8
 * first and maps each character with ToByte, returning nothing if either step fails; Decode maps
 * each byte with ToUnicode, which has an answer for all 256. The two mappings are inverse, so a
 * byte turned into a character comes back as the same byte.
 */
#include "game/Cp1251.h"

#include "game/Utf8.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80..0xBF; below them is ASCII, above them А..я in alphabetical order.
// 0x98 is unassigned in Windows-1251 and stands for U+0098 so that no byte is lost.
constexpr std::array<char16_t, 64> kMiddle{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
};
constexpr unsigned char kFirstMiddle = 0x80;
constexpr unsigned char kFirstLetter = 0xC0;
constexpr char32_t kCapitalA = 0x0410;
constexpr char32_t kSmallYa = 0x044F;

char32_t ToUnicode(unsigned char byte) {
    if (byte < kFirstMiddle) return byte;
    // The letters run parallel in both sets: 0xE0 is 32 past 0xC0, which gives U+0430, а.
    if (byte >= kFirstLetter) return kCapitalA + (byte - kFirstLetter);
    return kMiddle[byte - kFirstMiddle];
}

std::optional<char> ToByte(char32_t c) {
    if (c < kFirstMiddle) return static_cast<char>(c);
    if (c >= kCapitalA && c <= kSmallYa) return static_cast<char>(kFirstLetter + (c - kCapitalA));
    // The index found is the distance from 0x80: Ё, U+0401, sits at index 40 and becomes 0xA8.
    const auto found = std::find(kMiddle.begin(), kMiddle.end(), c);
    if (found == kMiddle.end()) return std::nullopt;
    return static_cast<char>(kFirstMiddle + (found - kMiddle.begin()));
}

} // namespace

namespace cp1251 {

bool CanEncode(char32_t c) {
    return ToByte(c).has_value();
}

std::optional<std::string> Encode(std::string_view utf8) {
    const auto chars = DecodeUtf8(utf8);
    if (!chars) return std::nullopt;
    std::string bytes;
    for (const char32_t c : *chars) {
        const auto byte = ToByte(c);
        // One character outside the code page refuses the whole text, so a caller never gets a
        // shortened one.
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string Decode(std::string_view bytes) {
    std::u32string chars;
    // Where char is signed, bytes from 0x80 up are negative; the cast restores 128..255 before
    // ToUnicode compares and indexes.
    for (const char byte : bytes)
        chars.push_back(ToUnicode(static_cast<unsigned char>(byte)));
    return EncodeUtf8(chars);
}

} // namespace cp1251
