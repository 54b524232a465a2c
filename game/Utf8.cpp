#include "game/Utf8.h"

#include <array>

namespace {

// The number of bytes a sequence with this lead byte has; 0 if no sequence starts so.
// C0, C1 and F5..FF only ever start overlong or out-of-range sequences.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// A character written in more bytes than it needs, a surrogate or a value past
// U+10FFFF is not UTF-8.
bool IsWellFormed(char32_t c, std::size_t length) {
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    return c >= kSmallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

std::optional<char32_t> DecodeSequence(std::string_view bytes) {
    const std::size_t length = bytes.size();
    const auto lead = static_cast<unsigned char>(bytes[0]);
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    if (!IsWellFormed(c, length)) return std::nullopt;
    return c;
}

} // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string chars;
    for (std::size_t at = 0; at < text.size();) {
        const auto length =
            static_cast<std::size_t>(SequenceLength(static_cast<unsigned char>(text[at])));
        if (length == 0 || length > text.size() - at) return std::nullopt;
        const auto c = DecodeSequence(text.substr(at, length));
        if (!c) return std::nullopt;
        chars.push_back(*c);
        at += length;
    }
    return chars;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
            continue;
        }
        const std::size_t tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        constexpr std::array<char32_t, 4> kLead{0, 0xC0, 0xE0, 0xF0};
        bytes.push_back(static_cast<char>(kLead[tail] | (c >> (6 * tail))));
        for (std::size_t i = tail; i-- > 0;)
            bytes.push_back(static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F)));
    }
    return bytes;
}
