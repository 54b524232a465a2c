#include "players/UNew.h"
#include "tests/players/NameDialog.h"
#include "windows/UGrokhty.h"

#include <filesystem>

namespace {

// The field lets the player type separators and dots; control characters it refuses, so
// those are set as text, as a program could.
enum class Entry { Typed, Set };

struct Refusal {
    const char* label;
    Menu menu;
    std::string name;
    Entry entry;
    std::map<std::string, std::string> files; // what lies in the play directory beforehand
    std::string message;
    // When a file is to blame, what the message says beyond its fixed line: who and where,
    // with "{dir}" for the play directory. Without these, the fixed line is all it says.
    std::vector<std::string> mentions = {};
};

class RefusedNameTest : public PlayersTest, public testing::WithParamInterface<Refusal> {};

void Place(const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files) {
        const std::filesystem::path file(path);
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }
}

// A refused name or a damaged file shows its message, empties the field, and changes
// nothing else, while the player who was playing goes on.
TEST_P(RefusedNameTest, ShowsItsMessageAndChangesNothingButTheField) {
    const Refusal& row = GetParam();
    Register("Игрок");
    Tkubik->Stavka->Click();
    Place(row.files);
    const Everything before = EverythingNow();

    const DialogVisit visit = VisitNameDialog(ItemFor(row.menu), [&] {
        if (row.entry == Entry::Typed) TypeText(FNew->EName->Widget(), row.name);
        if (row.entry == Entry::Set) FNew->EName->SetText(row.name);
        EXPECT_EQ(FNew->EName->Text(), row.name);
        PressOk();
    });

    ASSERT_EQ(visit.messages.size(), 1u);
    const std::string& message = visit.messages.front();
    if (row.mentions.empty())
        EXPECT_EQ(message, row.message);
    else
        EXPECT_TRUE(message.starts_with(row.message + "\n\n")) << message;
    for (std::string mention : row.mentions) {
        mention.replace(mention.find("{dir}"), 5, std::filesystem::current_path().string());
        EXPECT_NE(message.find(mention), std::string::npos) << message;
    }
    EXPECT_EQ(FNew->EName->Text(), "");
    ExpectUnchanged(before);
}

// Each unsafe name finds a good player file where its path leads, so only the name itself
// can be the reason for the refusal.
const std::string kGood = Bytes({2, 0, 0, 0, 'x', 0, 77, 0, 0, 0});
const std::string kCannotCreate = "Файл не удается создать!";
const std::string kDamaged = "Файл игрока повреждён!";

std::string NotFound(const std::string& name) {
    return "Не могу найти игрока с именем - " + name + " !";
}

Refusal Damaged(const char* label, const std::string& bytes) {
    return {label,
            Menu::Enter,
            "Вася",
            Entry::Typed,
            {{"Вася.dat", bytes}},
            kDamaged,
            {"Игрок: Вася\nФайл: {dir}/Вася.dat\n"}};
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedNameTest,
    testing::Values(
        Refusal{
            "NewSlash", Menu::NewPlayer, "a/b", Entry::Typed, {{"a/b.dat", kGood}}, kCannotCreate},
        Refusal{"NewBackslash",
                Menu::NewPlayer,
                "a\\b",
                Entry::Typed,
                {{"a\\b.dat", kGood}},
                kCannotCreate},
        Refusal{"NewDot", Menu::NewPlayer, ".", Entry::Typed, {{"..dat", kGood}}, kCannotCreate},
        Refusal{
            "NewDotDot", Menu::NewPlayer, "..", Entry::Typed, {{"...dat", kGood}}, kCannotCreate},
        Refusal{"NewControl",
                Menu::NewPlayer,
                "a\x01z",
                Entry::Set,
                {{"a\x01z.dat", kGood}},
                kCannotCreate},
        Refusal{"NewNewline",
                Menu::NewPlayer,
                "a\nz",
                Entry::Set,
                {{"a\nz.dat", kGood}},
                kCannotCreate},
        // The file system refuses a file where a directory is; what it holds stays.
        Refusal{"NewOverDirectory",
                Menu::NewPlayer,
                "Вася",
                Entry::Typed,
                {{"Вася.dat/inside", kGood}},
                kCannotCreate,
                {"Файл: {dir}/Вася.dat\nНа месте файла лежит папка или особый файл.\nУберите его "
                 "оттуда"}},
        Refusal{
            "EnterSlash", Menu::Enter, "a/b", Entry::Typed, {{"a/b.dat", kGood}}, NotFound("a/b")},
        Refusal{"EnterBackslash",
                Menu::Enter,
                "a\\b",
                Entry::Typed,
                {{"a\\b.dat", kGood}},
                NotFound("a\\b")},
        Refusal{"EnterDot", Menu::Enter, ".", Entry::Typed, {{"..dat", kGood}}, NotFound(".")},
        Refusal{
            "EnterDotDot", Menu::Enter, "..", Entry::Typed, {{"...dat", kGood}}, NotFound("..")},
        Refusal{"EnterControl",
                Menu::Enter,
                "a\x01z",
                Entry::Set,
                {{"a\x01z.dat", kGood}},
                NotFound("a\x01z")},
        // A directory is no player file.
        Refusal{"EnterDirectory",
                Menu::Enter,
                "Вася",
                Entry::Typed,
                {{"Вася.dat/inside", kGood}},
                NotFound("Вася"),
                {"Файл: {dir}/Вася.dat\n"}},
        Damaged("EmptyFile", ""), Damaged("EndsInLength", Bytes({5, 0})),
        Damaged("EndsInName", Bytes({5, 0, 0, 0, 0xC2, 0xE0})),
        Damaged("EndsInPocket", Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0, 55, 0, 0})),
        Damaged("LengthZero", Bytes({0, 0, 0, 0, 55, 0, 0, 0})),
        Damaged("LengthTen",
                Bytes({10, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0, 55, 0, 0, 0})),
        Damaged("LengthNegative", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a', 0, 55, 0, 0, 0})),
        Damaged("NameNotEndingInZero",
                Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 'x', 55, 0, 0, 0}))),
    ByLabel);

} // namespace
