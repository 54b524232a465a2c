/*
 * Makes pairs of claims on players' files and checks when the later one finds its player taken.
 * ClaimIn stands in for a game started in another folder, and a claim lasts as long as the object
 * that owns it, so the tests end claims by reset, by assignment or by killing the process that
 * holds one. The fixture provides folders a and b, and alias as a second path to a.
 */
#include "game/PlayerClaim.h"
#include "tests/game/CaseBlindNames.h"
#include "tests/support/Cases.h"
#include "tests/support/PlayDir.h"
#include "tests/support/RuntimeDir.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A claim made from inside dir, a folder below the test's directory, as a game started
// there would make it.
PlayerClaim ClaimIn(const fs::path& dir, const std::string& file) {
    // The working directory belongs to the whole process, so it is changed only while the claim is
    // made and then put back; the returned claim has to hold after that change.
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    PlayerClaim claim(file);
    fs::current_path(here);
    return claim;
}

class PlayerClaimTest : public PlayDirTest {
protected:
    void SetUp() override {
        PlayDirTest::SetUp();
        fs::create_directory("a");
        fs::create_directory("b");
        fs::create_directory_symlink("a", "alias");
    }
};

// A player's file in a play directory.
struct Place {
    const char* dir;
    const char* file;
};

struct TwoClaims {
    const char* label;
    Place first;
    Place second;
    // Whether second is refused while first is still held; once first ends, second must be free in
    // every pair.
    bool taken;
};

class SecondClaimTest : public PlayerClaimTest, public testing::WithParamInterface<TwoClaims> {};

// With the lock beside the player's file alone, with the private one beside it, and with the
// private one alone where others may write the folders.
TEST_P(SecondClaimTest, IsRefusedOnlyForTheSamePlayerOfTheSameDirectoryUntilTheFirstEnds) {
    const TwoClaims& c = GetParam();
    const struct {
        const char* locks;
        bool privateFolder;
        bool sharedFolders;
    } setups[] = {
        {"beside", false, false}, {"private and beside", true, false}, {"private", true, true}};
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.locks);
        const RuntimeDir runtime = setup.privateFolder ? RuntimeDir() : RuntimeDir::Without();
        // Set anew for both folders in each turn: 0700 for the player alone, or 1777, as /tmp has,
        // where others may write.
        for (const char* dir : {"a", "b"})
            fs::permissions(dir, setup.sharedFolders ? fs::perms::all | fs::perms::sticky_bit
                                                     : fs::perms::owner_all);
        // Optional, so that the claim can be ended in the middle of the turn.
        std::optional<PlayerClaim> first = ClaimIn(c.first.dir, c.first.file);
        EXPECT_FALSE(first->TakenElsewhere());
        EXPECT_FALSE(first->Unguarded());

        // This claim is a temporary and ends with the statement, so after the reset below no claim
        // is left from either side. For SameDirectoryByAnotherPath, a is held and alias is asked
        // for, which must give true.
        EXPECT_EQ(ClaimIn(c.second.dir, c.second.file).TakenElsewhere(), c.taken);
        first.reset();
        EXPECT_FALSE(ClaimIn(c.second.dir, c.second.file).TakenElsewhere());
    }
}

// Each pair goes through all three lock setups inside one test, and the trace tells which of them
// failed.
INSTANTIATE_TEST_SUITE_P(Pairs, SecondClaimTest,
                         testing::Values(TwoClaims{.label = "SamePlayer",
                                                   .first = {"a", "Вася.dat"},
                                                   .second = {"a", "Вася.dat"},
                                                   .taken = true},
                                         TwoClaims{.label = "SameDirectoryByAnotherPath",
                                                   .first = {"a", "Вася.dat"},
                                                   .second = {"alias", "Вася.dat"},
                                                   .taken = true},
                                         TwoClaims{.label = "AnotherPlayer",
                                                   .first = {"a", "Вася.dat"},
                                                   .second = {"a", "Петя.dat"},
                                                   .taken = false},
                                         TwoClaims{.label = "AnotherDirectory",
                                                   .first = {"a", "Вася.dat"},
                                                   .second = {"b", "Вася.dat"},
                                                   .taken = false},
                                         TwoClaims{.label = "NamesThatShareAStart",
                                                   .first = {"a", "Вас.dat"},
                                                   .second = {"a", "Вася.dat"},
                                                   .taken = false}),
                         ByLabel);

TEST_F(PlayerClaimTest, MovedClaimIsHeldOnceAndDroppedWithItsLastOwner) {
    PlayerClaim held;
    held = ClaimIn("a", "Вася.dat");
    // From here moved alone keeps the player; held still exists but must neither keep a second
    // claim nor release this one.
    PlayerClaim moved(std::move(held));
    EXPECT_TRUE(ClaimIn("a", "Вася.dat").TakenElsewhere());
    // Assigning an empty claim has to release the old one at once, while both objects are still in
    // scope.
    moved = PlayerClaim();
    EXPECT_FALSE(ClaimIn("a", "Вася.dat").TakenElsewhere());
}

// A game killed outright runs no code of its own, and still its player is free.
// Where the file system matches a name whatever the case of its letters, every spelling of
// the player's file claims the one player, and a player of another name stays free.
TEST_F(PlayerClaimTest, EverySpellingTheFileSystemMatchesClaimsTheOnePlayer) {
    // The file on disk has a third spelling, so neither of the two claims below matches it letter
    // for letter.
    WriteFile("Ivan.dat", "");
    const CaseBlindNames caseBlind;
    const PlayerClaim first("IVAN.dat");
    ASSERT_FALSE(first.TakenElsewhere());
    EXPECT_TRUE(PlayerClaim("ivan.dat").TakenElsewhere());
    EXPECT_FALSE(PlayerClaim("Olga.dat").TakenElsewhere());
}

TEST_F(PlayerClaimTest, KilledProcessLeavesThePlayerFree) {
    // The child writes to the pipe only after making its claim, so the parent cannot ask too
    // early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const PlayerClaim claim = ClaimIn("a", "Вася.dat");
        const char held = claim.TakenElsewhere() ? 'n' : 'y';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        // pause returns after a handled signal; the loop keeps the claim's destructor from ever
        // running, so only the kill can end the claim.
        for (;;)
            pause();
    }
    // With the parent's writing end left open, a child that died before writing would leave the
    // read below waiting forever instead of returning 0.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(ClaimIn("a", "Вася.dat").TakenElsewhere());

    kill(child, SIGKILL);
    int status = 0;
    // kill only sends the signal; the player is sure to be free only once the child is gone, so it
    // is waited for before the last claim.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(ClaimIn("a", "Вася.dat").TakenElsewhere());
}

} // namespace
