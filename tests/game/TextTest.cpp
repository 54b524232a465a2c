/*
 * Checks the Windows-1251 and UTF-8 codecs in both directions, and the rule that decides which
 * player names are accepted. Input that cannot be converted must give an empty optional and not a
 * partial string. AllBytes supplies whole ranges of byte values, so the code page is checked in
 * full and not by sample.
 */
#include "game/Cp1251.h"
#include "game/PlayerName.h"
#include "game/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both ends are included. The counter is an int because an unsigned char could never pass 0xFF,
// and a range ending there would not stop.
std::string AllBytes(int from, int to) {
    std::string bytes;
    for (int b = from; b <= to; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(Cp1251, UpperHalfIsTheWindowsCodePage) {
    // Typed from the code page chart, not from the codec's table.
    const std::string middle = "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ"
                               "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
    const std::string letters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
    EXPECT_EQ(cp1251::Decode(AllBytes(0x80, 0xBF)), middle);
    EXPECT_EQ(cp1251::Decode(AllBytes(0xC0, 0xFF)), letters);
    // The lower half is ASCII, which has the same bytes in UTF-8, so the input is also the
    // expected output.
    EXPECT_EQ(cp1251::Decode(AllBytes(0x00, 0x7F)), AllBytes(0x00, 0x7F));
}

TEST(Cp1251, EveryByteComesBackFromItsCharacter) {
    // This includes 0x98, to which Windows-1251 assigns no character; it passes through as U+0098,
    // without which the round trip would fail.
    const std::string all = AllBytes(0x00, 0xFF);
    EXPECT_EQ(cp1251::Encode(cp1251::Decode(all)), all);
}

TEST(Cp1251, EncodesOnlyWhatTheCodePageHolds) {
    // One bad character refuses the whole text, as in "a漢", and so does input that is not valid
    // UTF-8, as in "ab\xFF".
    const struct {
        std::string utf8;
        std::optional<std::string> bytes;
    } cases[] = {
        {"Вася", "\xC2\xE0\xF1\xFF"},
        {"Ёё№", "\xA8\xB8\xB9"},
        {"€", "\x88"},
        {"\u0098", "\x98"},
        {"", ""},
        {"漢", std::nullopt},
        {"a漢", std::nullopt},
        {"ab\xFF", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp1251::Encode(c.utf8), c.bytes) << c.utf8;
}

TEST(Utf8, DecodesEveryLengthAndEncodesItBack) {
    // Covers sequences of one to four bytes and ends with U+10FFFF, the last code point there is.
    const std::string text = "a\u00E9Ж€\U0001F600\U0010FFFF";
    const std::u32string chars = U"a\u00E9Ж€\U0001F600\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(text), chars);
    EXPECT_EQ(EncodeUtf8(chars), text);
}

TEST(Utf8, RefusesMalformedText) {
    const char* const cases[] = {
        "\x80",             // a continuation byte with no lead
        "\xD0",             // a sequence cut short
        "\xE2\x82",         // a longer one cut short
        "\xD0\x41",         // a lead followed by a plain byte
        "\xC0\xAF",         // '/' written in two bytes
        "\xE0\x80\xAF",     // '/' written in three bytes
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xFF",
    };
    for (const char* text : cases)
        EXPECT_EQ(DecodeUtf8(text), std::nullopt) << testing::PrintToString(text);
}

TEST(PlayerName, OnlyNamesThatStayInThePlayDirectory) {
    // The limit of 8 counts characters, not bytes: "Анастаси" takes 16 bytes in UTF-8 and passes,
    // while nine letters do not. Control characters are refused even where the code page can hold
    // them, as with U+0098.
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"Вася", true},     {"  ", true},      {"12345678", true},   {"Анастаси", true},
        {"€\u00A0№", true}, {"", false},       {"123456789", false}, {"Анастасия", false},
        {"a/b", false},     {"a\\b", false},   {".", false},         {"..", false},
        {"a\x01", false},   {"\x7F", false},   {"a\u0085", false},   {"a\u0098", false},
        {"漢", false},      {"ab\xFF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafePlayerName(c.name), c.safe) << testing::PrintToString(c.name);
}

} // namespace
