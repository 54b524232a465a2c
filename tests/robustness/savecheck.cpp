// Reads a save file the way its layout is written down, without the game's code, and
// prints what it holds: "player NAME POCKET" or "record MONEY NAME", the name as its
// stored bytes. Exits 1, printing why, for a file that is not whole.
//   savecheck player FILE | savecheck record FILE
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Reader {
    std::string bytes;
    std::size_t at = 0;

    bool Le32(std::uint32_t& value) {
        if (bytes.size() - at < 4) return false;
        value = 0;
        for (std::size_t i = 4; i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        at += 4;
        return true;
    }

    // L counting the closing zero, 1..9, then the name; nothing may follow the save.
    bool Name(std::string& name) {
        std::uint32_t length = 0;
        if (!Le32(length) || length < 1 || length > 9 || bytes.size() - at < length) return false;
        name = bytes.substr(at, length - 1);
        at += length;
        return bytes[at - 1] == '\0' && name.find('\0') == std::string::npos;
    }
};

int Damaged(const char* file) {
    std::printf("damaged %s\n", file);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string kind = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) return Damaged(argv[2]);
    Reader file{std::string(std::istreambuf_iterator<char>(in), {})};
    std::uint32_t money = 0;
    std::string name;
    const bool whole = kind == "player" ? file.Name(name) && file.Le32(money)
                                        : file.Le32(money) && file.Name(name);
    if (!whole || file.at != file.bytes.size()) return Damaged(argv[2]);
    if (kind == "player")
        std::printf("player %s %u\n", name.c_str(), money);
    else
        std::printf("record %u %s\n", money, name.c_str());
    return 0;
}
