#include "game/SaveFiles.h"

#include "game/AtomicFile.h"
#include "game/Constants.h"
#include "game/Cp1251.h"
#include "game/PlayerName.h"
#include "game/RegularFile.h"
#include "game/TemporaryFile.h"
#include "game/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::int32_t kLongestNameField = kMaxNameLength + 1;

void PutLe32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(value >> shift & 0xFF));
}

// The name field refuses what a file cannot hold, so this only guards against a
// caller that skipped it: text that is not UTF-8 is stored as an empty name, only
// the first 8 characters are kept, and any character the field refuses becomes '?'.
std::string NameBytes(std::string_view utf8) {
    std::u32string chars = DecodeUtf8(utf8).value_or(U"");
    chars.resize(std::min(chars.size(), std::size_t{kMaxNameLength}));
    for (char32_t& c : chars)
        if (!IsNameChar(c)) c = U'?';
    return *cp1251::Encode(EncodeUtf8(chars));
}

// L, then the name bytes and the zero that ends them.
void PutName(std::string& out, std::string_view utf8) {
    const std::string bytes = NameBytes(utf8);
    PutLe32(out, static_cast<std::uint32_t>(bytes.size() + 1));
    out += bytes;
    out.push_back('\0');
}

bool ReadLe32(std::FILE* file, std::uint32_t& value) {
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
    value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes[i];
    return true;
}

// Reads L and the name it counts; false for a length no save can have or a name that
// does not end in zero. The name is decoded up to its first zero byte.
bool ReadName(std::FILE* file, std::string& name) {
    std::uint32_t field = 0;
    if (!ReadLe32(file, field)) return false;
    const auto length = static_cast<std::int32_t>(field);
    if (length < 1 || length > kLongestNameField) return false;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    if (bytes.back() != '\0') return false;
    name = cp1251::Decode(bytes.c_str());
    return true;
}

struct StoredRecord {
    Money money = 0;
    std::string name;
};

LoadResult ReadRecordFile(StoredRecord& record) {
    std::FILE* file = OpenRegularFile(kRecordFile);
    if (!file) return LoadResult::CannotOpen;
    const bool whole = ReadLe32(file, record.money) && ReadName(file, record.name);
    std::fclose(file);
    return whole ? LoadResult::Ok : LoadResult::Damaged;
}

// Holds every other game in this play directory off the best result while one reads and
// replaces it. The lock is on the directory, because the save renames a new file over
// the old one: a lock on the old file would not stop a game that opens the new one, and
// a lock file would be one more file in the player's directory. A directory that cannot
// be opened gives no lock; the save then fails or works as it would without one.
// Nothing done under it may wait on anything but the disk: the file is read only if it
// is a regular one, and no message is shown until the lock is let go.
class PlayDirLock {
public:
    PlayDirLock() : fd_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~PlayDirLock() {
        if (fd_ >= 0) close(fd_);
    }
    PlayDirLock(const PlayDirLock&) = delete;
    PlayDirLock& operator=(const PlayDirLock&) = delete;

private:
    int fd_;
};

} // namespace

std::string PlayerFileBytes(std::string_view name, Money pocket) {
    std::string bytes;
    PutName(bytes, name);
    PutLe32(bytes, pocket);
    return bytes;
}

std::string RecordFileBytes(Money money, std::string_view holder) {
    std::string bytes;
    PutLe32(bytes, money);
    PutName(bytes, holder);
    return bytes;
}

bool SavePlayer(const GameState& state) {
    return ReplaceFile(state.playerFile, PlayerFileBytes(state.playerName, state.pocket));
}

// Another game in the same play directory may have saved a higher best result since this
// one read it. Then the file stays as it is and this game takes its holder and amount, so
// the best result on disk never goes down.
bool SaveRecord(GameState& state) {
    const PlayDirLock lock;
    StoredRecord stored;
    if (ReadRecordFile(stored) == LoadResult::Ok && stored.money >= state.recordMoney) {
        state.recordMoney = stored.money;
        state.recordName = std::move(stored.name);
        return true;
    }
    return ReplaceFile(kRecordFile, RecordFileBytes(state.recordMoney, state.recordName));
}

LoadResult LoadRecord(GameState& state) {
    StoredRecord stored;
    const LoadResult result = ReadRecordFile(stored);
    if (result != LoadResult::Ok) return result;
    state.recordMoney = stored.money;
    state.recordName = std::move(stored.name);
    return LoadResult::Ok;
}

void RemoveLeftoverSaves() {
    RemoveLeftoverTemporaries([](const std::string& target) {
        const std::string suffix = kPlayerFileSuffix;
        const bool playerFile = target.size() > suffix.size() && target.ends_with(suffix) &&
                                IsSafePlayerName(target.substr(0, target.size() - suffix.size()));
        return target == kRecordFile || playerFile;
    });
}

LoadResult LoadPlayer(GameState& state, std::FILE* stream) {
    if (!stream) return LoadResult::CannotOpen;
    std::string name;
    Money pocket = 0;
    const bool whole = ReadName(stream, name) && ReadLe32(stream, pocket);
    std::fclose(stream);
    if (!whole) return LoadResult::Damaged;
    state.playerName = std::move(name);
    state.pocket = pocket;
    return LoadResult::Ok;
}
