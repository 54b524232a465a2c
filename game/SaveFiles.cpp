#include "game/SaveFiles.h"

#include "game/AtomicFile.h"
#include "game/Constants.h"
#include "game/Cp1251.h"
#include "game/LockFile.h"
#include "game/PlayerName.h"
#include "game/RegularFile.h"
#include "game/SaveLock.h"
#include "game/TemporaryFile.h"
#include "game/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

namespace {

constexpr std::int32_t kLongestNameField = kMaxNameLength + 1;

// How long a settlement waits for another game's save of the best result: short enough that
// the window does not seem to hang.
constexpr std::chrono::milliseconds kSettlementLockWait{200};
constexpr std::chrono::milliseconds kLockRetryInterval{10};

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

// Holds every other game of this player's off the best result while one reads and replaces
// it, those of other play directories that share it through a link too: a lock of its own on
// the file a save replaces, which no other user may make or hold (SaveLock), since the save
// renames a new file over the old one and a lock on that would not stop a game that opens the
// new one. A game that holds it is in the middle of a save, or stopped there: it is waited for
// for as long as waitAMoment, called between tries, says. Nothing done under it may wait on
// anything but the disk: the file is read only if it is a regular one, and no message is shown
// until the lock is let go.
SaveLock TakeRecordLock(const std::function<bool()>& waitAMoment) {
    for (;;) {
        SaveLock lock(SaveTargetOf(kRecordFile));
        if (lock.Outcome() != SaveLock::State::Busy || !waitAMoment()) return lock;
    }
}

// Another game in the same play directory may have saved a higher best result since this
// one read it. Then the file stays as it is and this game takes its holder and amount, so
// the best result on disk never goes down. Without the lock, or with another game holding
// it, nothing is written: another game's save, renamed over this one, could bring back a
// lower result.
SaveOutcome SaveRecordWaiting(GameState& state, const std::function<bool()>& waitAMoment) {
    const SaveLock lock = TakeRecordLock(waitAMoment);
    if (lock.Outcome() == SaveLock::State::Busy) return {EWOULDBLOCK};
    if (lock.Outcome() != SaveLock::State::Held) return {kNoSaveLock};
    StoredRecord stored;
    if (ReadRecordFile(stored) == LoadResult::Ok && stored.money >= state.recordMoney) {
        state.recordMoney = stored.money;
        state.recordName = std::move(stored.name);
        return {};
    }
    return ReplaceFile(kRecordFile, RecordFileBytes(state.recordMoney, state.recordName));
}

SaveOutcome SaveUnsavedRecordWaiting(GameState& state, const std::function<bool()>& waitAMoment) {
    if (!state.recordUnsaved) return {};
    const SaveOutcome outcome = SaveRecordWaiting(state, waitAMoment);
    state.recordUnsaved = !outcome;
    return outcome;
}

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

// A player no lock guards is not written over what another window saved since this one last
// read or wrote his file. Between the look and the rename another window may still save: that
// is as long as the save takes, where a lock would leave no moment at all.
SaveOutcome SavePlayer(GameState& state) {
    const std::string bytes = PlayerFileBytes(state.playerName, state.pocket);
    const bool watched = !state.playerFileSeen.empty();
    const SaveOutcome outcome = watched && PlayerFileNow(state.playerFile) != state.playerFileSeen
                                    ? SaveOutcome{kChangedElsewhere}
                                    : ReplaceFile(state.playerFile, bytes);
    if (outcome && watched) state.playerFileSeen = bytes;
    state.playerUnsaved = !outcome;
    return outcome;
}

std::string PlayerFileNow(const std::string& file) {
    std::FILE* stream = OpenRegularFile(file);
    if (!stream) return {};
    std::string bytes;
    char buffer[64];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, got);
    std::fclose(stream);
    return bytes;
}

SaveOutcome SaveUnsavedPlayer(GameState& state) {
    return state.playerUnsaved ? SavePlayer(state) : SaveOutcome{};
}

SaveOutcome SaveRecord(GameState& state) {
    return SaveRecordWaiting(state, WaitingFor(kSettlementLockWait));
}

SaveOutcome SaveUnsavedRecord(GameState& state) {
    return SaveUnsavedRecordWaiting(state, WaitingFor(kSettlementLockWait));
}

SaveOutcome SaveUnsavedRecordAtEnd(GameState& state, const std::function<bool()>& waitAMoment) {
    return SaveUnsavedRecordWaiting(state, waitAMoment);
}

std::function<bool()> WaitingFor(std::chrono::milliseconds wait) {
    return [deadline = std::chrono::steady_clock::now() + wait] {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kLockRetryInterval);
        return true;
    };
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
    RemoveLeftoverPrivateLocks();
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
