#include "players/NameDialog.h"
#include "tests/players/NameDialog.h"
#include "tests/support/Modal.h"
#include "windows/MainWindow.h"

#include <filesystem>

namespace {

// The field lets the player type separators and dots; control characters it refuses, so
// those are set as text, as a program could.
enum class Entry { Typed, Set };

struct Refusal {
    std::string label;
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

// A refused name or a damaged file shows its message, empties the field, and changes
// nothing else, while the player who was playing goes on.
TEST_P(RefusedNameTest, ShowsItsMessageAndChangesNothingButTheField) {
    const Refusal& row = GetParam();
    Register("Игрок");
    forms.mainWindow->stakeButton->Click();
    WriteTree(row.files);
    const Everything before = EverythingNow(forms);

    const DialogVisit visit = VisitNameDialog(forms, ItemFor(forms, row.menu), [&] {
        if (row.entry == Entry::Typed) TypeText(forms.nameDialog->nameEdit->Widget(), row.name);
        if (row.entry == Entry::Set) forms.nameDialog->nameEdit->SetText(row.name);
        EXPECT_EQ(forms.nameDialog->nameEdit->Text(), row.name);
        PressOk(forms);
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
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "");
    ExpectUnchanged(forms, before);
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
    return {.label = label,
            .menu = Menu::Enter,
            .name = "Вася",
            .entry = Entry::Typed,
            .files = {{"Вася.dat", bytes}},
            .message = kDamaged,
            .mentions = {"Игрок: Вася\nФайл: {dir}/Вася.dat\n"}};
}

// Names that could reach outside the play directory: registering one cannot create its
// file, and entering with one finds no player.
struct UnsafeName {
    const char* label;
    std::string name;
    Entry entry;
};
const UnsafeName kUnsafeNames[] = {
    {"Slash", "a/b", Entry::Typed},    {"Backslash", "a\\b", Entry::Typed},
    {"Dot", ".", Entry::Typed},        {"DotDot", "..", Entry::Typed},
    {"Control", "a\x01z", Entry::Set}, {"Newline", "a\nz", Entry::Set},
};

std::vector<Refusal> UnsafeNameRefusals() {
    std::vector<Refusal> rows;
    for (const UnsafeName& unsafe : kUnsafeNames)
        rows.push_back({.label = "Enter" + std::string(unsafe.label),
                        .menu = Menu::Enter,
                        .name = unsafe.name,
                        .entry = unsafe.entry,
                        .files = {{unsafe.name + ".dat", kGood}},
                        .message = NotFound(unsafe.name)});
    return rows;
}

class UnsafeNameTest : public PlayersTest, public testing::WithParamInterface<UnsafeName> {};

// Registering a name that cannot name a file says why, after the fixed line, and the dialog
// comes back holding the name, so the player puts it right; nothing changes meanwhile.
TEST_P(UnsafeNameTest, RegisteringSaysWhyAndTheDialogComesBackWithTheName) {
    const UnsafeName& unsafe = GetParam();
    Register("Игрок");
    WriteTree({{unsafe.name + ".dat", kGood}});
    const Everything before = EverythingNow(forms);
    std::string cameBackWith;
    const DialogVisit visit = VisitNameDialog(forms, forms.mainWindow->newPlayerItem, [&] {
        AnswerNextModal(
            [&](QWidget*) {
                cameBackWith = forms.nameDialog->nameEdit->Text();
                forms.nameDialog->Window()->close();
            },
            "the name dialog again");
        if (unsafe.entry == Entry::Typed)
            TypeText(forms.nameDialog->nameEdit->Widget(), unsafe.name);
        if (unsafe.entry == Entry::Set) forms.nameDialog->nameEdit->SetText(unsafe.name);
        PressOk(forms);
    });
    ASSERT_EQ(visit.messages.size(), 1u);
    const std::string& message = visit.messages.front();
    EXPECT_TRUE(message.starts_with(kCannotCreate + "\n\n")) << message;
    for (const char* reason : {"«/»", "«\\»", "управляющих", "«..»", "Исправьте имя"})
        EXPECT_NE(message.find(reason), std::string::npos) << reason << " in " << message;
    EXPECT_EQ(cameBackWith, unsafe.name);
    EXPECT_EQ(forms.nameDialog->nameEdit->Text(), "")
        << "the refused name stays after the close box";
    ExpectUnchanged(forms, before);
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeNameTest, testing::ValuesIn(kUnsafeNames), ByLabel);

// Files in the way of a good name.
std::vector<Refusal> FileRefusals() {
    return {
        // The file system refuses a file where a directory is; what it holds stays. The
        // game never registers him by itself later: the player does.
        {.label = "NewOverDirectory",
         .menu = Menu::NewPlayer,
         .name = "Вася",
         .entry = Entry::Typed,
         .files = {{"Вася.dat/inside", kGood}},
         .message = kCannotCreate,
         .mentions = {"Файл: {dir}/Вася.dat\nНа месте файла лежит папка или особый файл.\n"
                      "Уберите его оттуда,\nи зарегистрируйтесь снова."}},
        // A directory is no player file.
        {.label = "EnterDirectory",
         .menu = Menu::Enter,
         .name = "Вася",
         .entry = Entry::Typed,
         .files = {{"Вася.dat/inside", kGood}},
         .message = NotFound("Вася"),
         .mentions = {"Файл: {dir}/Вася.dat\n"}},
        Damaged("EmptyFile", ""),
        Damaged("EndsInLength", Bytes({5, 0})),
        Damaged("EndsInName", Bytes({5, 0, 0, 0, 0xC2, 0xE0})),
        Damaged("EndsInPocket", Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 0, 55, 0, 0})),
        Damaged("LengthZero", Bytes({0, 0, 0, 0, 55, 0, 0, 0})),
        Damaged("LengthTen",
                Bytes({10, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0, 55, 0, 0, 0})),
        Damaged("LengthNegative", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a', 0, 55, 0, 0, 0})),
        Damaged("NameNotEndingInZero",
                Bytes({5, 0, 0, 0, 0xC2, 0xE0, 0xF1, 0xFF, 'x', 55, 0, 0, 0})),
    };
}

INSTANTIATE_TEST_SUITE_P(UnsafeNames, RefusedNameTest, testing::ValuesIn(UnsafeNameRefusals()),
                         ByLabel);
INSTANTIATE_TEST_SUITE_P(Files, RefusedNameTest, testing::ValuesIn(FileRefusals()), ByLabel);

} // namespace
