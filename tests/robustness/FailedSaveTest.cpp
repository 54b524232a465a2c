#include "game/SaveFiles.h"
#include "tests/players/NameDialog.h"
#include "tests/robustness/Faults.h"
#include "tests/support/Modal.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const std::string kCannotCreatePlayer = "Файл не удается создать!";
const std::string kCannotCreateRecord = "Не удается создать файл с новым рекордом!";
using Tree = std::map<std::string, std::string>;

// Which save of a settlement fails: the player file, or the best result it beat.
enum class Save { Player, NewBest };

// Which call fails, and how: a full disk, or one that fails to write; the message tells them
// apart.
struct Failure {
    const char* call;
    int error;
    Save save = Save::Player;
};

std::string Name(const Failure& failure) {
    return std::string(failure.call) + strerrorname_np(failure.error) +
           (failure.save == Save::NewBest ? "NewBest" : "");
}

std::string Label(const testing::TestParamInfo<Failure>& info) {
    return Name(info.param);
}

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << Name(failure);
}

class FailedSaveTest : public PlayersTest, public testing::WithParamInterface<Failure> {
protected:
    void TearDown() override {
        DisarmFault();
        PlayersTest::TearDown();
    }

    // Stakes ten and rolls the throw up to its last tick.
    void ThrowUpToSettlement() {
        if (forms.mainWindow->game().pocket < 10) forms.mainWindow->onNewGame();
        StakeAndThrow(forms);
        TickRoll(forms, kThrowTicks - 1);
    }

    // Each message's fixed first line.
    static std::vector<std::string> FixedLines(const std::vector<std::string>& messages) {
        std::vector<std::string> lines;
        for (const std::string& message : messages)
            lines.push_back(message.substr(0, message.find('\n')));
        return lines;
    }

    // Every message says which file failed and what the failure was.
    void ExpectToldWhereAndWhy(const std::vector<std::string>& messages, const std::string& file) {
        const std::string why =
            GetParam().error == ENOSPC ? "не осталось места" : "ошибка ввода-вывода";
        for (const std::string& message : messages) {
            EXPECT_NE(message.find("Файл: " + (std::filesystem::current_path() / file).string()),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(why), std::string::npos) << message;
        }
    }

    // The player file loads back to the pocket in memory.
    void ExpectPlayerSaved() {
        GameState loaded;
        ASSERT_EQ(LoadPlayer(loaded, std::fopen(forms.mainWindow->game().playerFile.c_str(), "rb")),
                  LoadResult::Ok);
        EXPECT_EQ(loaded.pocket, forms.mainWindow->game().pocket);
    }

    // Registers, and makes the first throw's save of the player's file fail; a best result
    // no throw reaches leaves that file the only save.
    void FailFirstPlayerSave() {
        ASSERT_TRUE(Register("Вася").messages.empty());
        WriteFile("rekord.rek", RecordFileBytes(1000000, "Петя"));
        ASSERT_EQ(LoadRecord(forms.mainWindow->game()), LoadResult::Ok);
        ThrowUpToSettlement();
        ArmFault(GetParam().call, 1, GetParam().error);
        ASSERT_EQ(MessagesDuring([this] { TickRoll(forms, 1); }).size(), 1u);
        ASSERT_TRUE(FaultFired());
    }
};

// Registration: no player file appears and no player is playing; the same name then
// registers.
using FailedRegistrationTest = FailedSaveTest;
TEST_P(FailedRegistrationTest, ShowsItsMessageAndTheNameRegistersLater) {
    const Tree before = TreeHere();
    ArmFault(GetParam().call, 1, GetParam().error);
    const auto messages = Register("Вася").messages;
    EXPECT_EQ(FixedLines(messages), std::vector<std::string>{kCannotCreatePlayer});
    ExpectToldWhereAndWhy(messages, "Вася.dat");
    EXPECT_TRUE(FaultFired());
    EXPECT_EQ(TreeHere(), before);
    EXPECT_EQ(forms.mainWindow->game().playerFile, "");
    EXPECT_FALSE(forms.mainWindow->stakeButton->Enabled());

    EXPECT_EQ(Register("Вася").messages, std::vector<std::string>{});
    EXPECT_EQ(ReadFile("Вася.dat"), PlayerFileBytes("Вася", 20));
}

// A settlement: the file that failed keeps its old bytes, the settled money stays in
// memory, and the next throw saves it. The player file is saved first, so a failing best
// result fails at the second save.
using FailedSettlementTest = FailedSaveTest;
TEST_P(FailedSettlementTest, ShowsItsMessageKeepsTheOldFileAndPlaysOn) {
    const Save save = GetParam().save;
    ASSERT_TRUE(Register("Вася").messages.empty());
    if (save == Save::Player) {
        // A best result no throw here reaches, so only the player file is written.
        WriteFile("rekord.rek", RecordFileBytes(1000000, "Петя"));
        ASSERT_EQ(LoadRecord(forms.mainWindow->game()), LoadResult::Ok);
    }
    ThrowUpToSettlement();
    const Tree before = TreeHere();
    const Money pocket = forms.mainWindow->game().pocket, bank = forms.mainWindow->game().bank;
    ArmFault(GetParam().call, save == Save::NewBest ? 2 : 1, GetParam().error);
    const auto messages = MessagesDuring([this] { TickRoll(forms, 1); });
    EXPECT_TRUE(FaultFired());
    ExpectToldWhereAndWhy(messages, save == Save::NewBest ? "rekord.rek" : "Вася.dat");
    EXPECT_EQ(forms.mainWindow->game().pocket,
              pocket + Returned(forms.mainWindow->game().dice, bank));
    EXPECT_EQ(forms.mainWindow->game().bank, 0u);
    Tree expected = before;
    if (save == Save::NewBest) {
        EXPECT_EQ(FixedLines(messages), std::vector<std::string>{kCannotCreateRecord});
        // The best result is kept in memory; the player file was saved after it.
        EXPECT_EQ(forms.mainWindow->game().recordMoney, forms.mainWindow->game().pocket);
        expected["./Вася.dat"] = PlayerFileBytes("Вася", forms.mainWindow->game().pocket);
    } else {
        EXPECT_EQ(FixedLines(messages), std::vector<std::string>{kCannotCreatePlayer});
    }
    EXPECT_EQ(TreeHere(), expected);

    DisarmFault();
    ThrowUpToSettlement();
    EXPECT_EQ(MessagesDuring([this] { TickRoll(forms, 1); }), std::vector<std::string>{});
    ExpectPlayerSaved();
    // A best result that failed to save is kept for the next settlement, beaten or not.
    if (save == Save::NewBest) {
        EXPECT_EQ(ReadFile("rekord.rek"), RecordFileBytes(forms.mainWindow->game().recordMoney,
                                                          forms.mainWindow->game().recordName));
    }
}

// A pocket whose save failed during the play is saved once more when the window closes.
using EndOfGameTest = FailedSaveTest;

TEST_P(EndOfGameTest, ClosingSavesThePocketOnceMore) {
    FailFirstPlayerSave();
    DisarmFault();
    EXPECT_EQ(MessagesDuring([this] { forms.mainWindow->Window()->close(); }),
              std::vector<std::string>{});
    ExpectPlayerSaved();
}

TEST_P(EndOfGameTest, ClosingTellsThatTheFileKeepsItsOldPocket) {
    FailFirstPlayerSave();
    ArmFault(GetParam().call, 1, GetParam().error);
    const auto messages = MessagesDuring([this] { forms.mainWindow->Window()->close(); });
    EXPECT_TRUE(FaultFired());
    ASSERT_EQ(FixedLines(messages), std::vector<std::string>{kCannotCreatePlayer});
    EXPECT_NE(messages[0].find("карман " + std::to_string(forms.mainWindow->game().pocket) +
                               " $ не сохранён"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(ReadFile("Вася.dat"), PlayerFileBytes("Вася", 20));
    // Ended once, the game does not try or tell again as the window goes.
    DisarmFault();
    EXPECT_EQ(MessagesDuring([this] { forms.mainWindow->OnClose(); }), std::vector<std::string>{});
    EXPECT_EQ(ReadFile("Вася.dat"), PlayerFileBytes("Вася", 20));
}

// A pocket whose save failed during the play is saved once more as another player enters
// the window, by either menu, and what stays lost is told then; the player who enters has
// nothing unsaved.
using LeavingPlayerTest = FailedSaveTest;

TEST_P(LeavingPlayerTest, EnteringSavesTheLeavingPocketOnceMore) {
    WriteFile("Оля.dat", PlayerFileBytes("Оля", 50));
    FailFirstPlayerSave();
    DisarmFault();
    const Money pocket = forms.mainWindow->game().pocket;
    EXPECT_EQ(LogIn("Оля").messages, std::vector<std::string>{});
    EXPECT_EQ(ReadFile("Вася.dat"), PlayerFileBytes("Вася", pocket));
    EXPECT_EQ(forms.mainWindow->game().pocket, 50u);
}

TEST_P(LeavingPlayerTest, EnteringTellsThatTheLeavingFileKeepsItsOldPocket) {
    FailFirstPlayerSave();
    const Money pocket = forms.mainWindow->game().pocket;
    ArmFault(GetParam().call, 1, GetParam().error);
    const auto messages = Register("Петя").messages;
    EXPECT_TRUE(FaultFired());
    ASSERT_EQ(FixedLines(messages), std::vector<std::string>{kCannotCreatePlayer});
    EXPECT_NE(messages[0].find("Карман " + std::to_string(pocket) + " $ снова не сохранён"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(ReadFile("Вася.dat"), PlayerFileBytes("Вася", 20));
    EXPECT_EQ(ReadFile("Петя.dat"), PlayerFileBytes("Петя", 20));
    ArmFault(GetParam().call, 1, GetParam().error);
    EXPECT_EQ(MessagesDuring([this] { forms.mainWindow->Window()->close(); }),
              std::vector<std::string>{});
    EXPECT_FALSE(FaultFired());
}

// A file system that refuses locks (NFS without its lock daemon) or file modes (exFAT
// mounted for all users) is no failing disk: the throw saves, without a word, and leaves no
// temporary file.
using RefusedCallTest = FailedSaveTest;
TEST_P(RefusedCallTest, SettlementSavesWithoutAWord) {
    ASSERT_TRUE(Register("Вася").messages.empty());
    // A best result no throw here reaches, so only the player file is written.
    WriteFile("rekord.rek", RecordFileBytes(1000000, "Петя"));
    ASSERT_EQ(LoadRecord(forms.mainWindow->game()), LoadResult::Ok);
    ThrowUpToSettlement();
    Tree expected = TreeHere();
    ArmFault(GetParam().call, kEveryCall, GetParam().error);
    EXPECT_EQ(MessagesDuring([this] { TickRoll(forms, 1); }), std::vector<std::string>{});
    EXPECT_TRUE(FaultFired());
    expected["./Вася.dat"] = PlayerFileBytes("Вася", forms.mainWindow->game().pocket);
    EXPECT_EQ(TreeHere(), expected);
}

std::vector<Failure> EveryFailure(std::initializer_list<Save> saves) {
    std::vector<Failure> failures;
    for (const char* call : {"fwrite", "fflush", "fsync", "fclose", "rename"})
        for (const int error : {ENOSPC, EIO})
            for (const Save save : saves)
                failures.push_back({call, error, save});
    return failures;
}

INSTANTIATE_TEST_SUITE_P(Calls, FailedRegistrationTest,
                         testing::ValuesIn(EveryFailure({Save::Player})), Label);
INSTANTIATE_TEST_SUITE_P(Calls, EndOfGameTest,
                         testing::Values(Failure{"fsync", ENOSPC}, Failure{"rename", EIO}), Label);
INSTANTIATE_TEST_SUITE_P(Calls, LeavingPlayerTest,
                         testing::Values(Failure{"fsync", ENOSPC}, Failure{"rename", EIO}), Label);
INSTANTIATE_TEST_SUITE_P(Calls, RefusedCallTest,
                         testing::Values(Failure{"flock", ENOLCK}, Failure{"flock", EOPNOTSUPP},
                                         Failure{"fchmod", EPERM}),
                         Label);
INSTANTIATE_TEST_SUITE_P(Calls, FailedSettlementTest,
                         testing::ValuesIn(EveryFailure({Save::Player, Save::NewBest})), Label);

} // namespace
