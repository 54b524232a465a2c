#include "tests/support/GameWindows.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The page's source as a reader sees its words: the escapes the page uses for Russian
// letters, quotes and arrows turned into the characters they stand for, fonts dropped.
std::string Decoded(const std::string& source) {
    std::string text;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string rest = source.substr(i, 8);
        if (rest.starts_with("\\[u") && rest.size() == 8 && rest[7] == ']') {
            const QString letter(
                QChar(static_cast<char16_t>(std::stoi(rest.substr(3, 4), nullptr, 16))));
            text += letter.toStdString();
            i += 7;
        } else if (rest.starts_with("\\(Fo")) {
            text += "«";
            i += 3;
        } else if (rest.starts_with("\\(Fc")) {
            text += "»";
            i += 3;
        } else if (rest.starts_with("\\(->")) {
            text += "→";
            i += 3;
        } else if (rest.starts_with("\\f") && rest.size() > 2) {
            i += 2;
        } else if (rest.starts_with("\\-")) {
            text += "-";
            i += 1;
        } else {
            text += source[i];
        }
    }
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The keys the KEYS section gives a paragraph of their own: the tag line after each .TP,
// such as ".BR Space \", \" Enter", word by word.
std::set<std::string> TaggedKeys(const std::vector<std::string>& lines) {
    std::set<std::string> keys;
    bool inKeys = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(".SH")) inKeys = lines[i] == ".SH KEYS";
        if (!inKeys || lines[i] != ".TP" || i + 1 == lines.size()) continue;
        static const std::regex word(R"([^\s",]+)");
        const std::string& tag = lines[i + 1];
        for (auto it = std::sregex_iterator(tag.begin(), tag.end(), word);
             it != std::sregex_iterator(); ++it)
            if (!it->str().starts_with(".")) keys.insert(it->str());
    }
    return keys;
}

// Every key the game's windows answer: the shortcuts of its actions, the menus' and the
// bar's own among them, and of its shortcut objects.
std::set<std::string> GameKeys() {
    std::set<std::string> keys;
    const auto add = [&keys](const QKeySequence& sequence) {
        if (!sequence.isEmpty())
            keys.insert(sequence.toString(QKeySequence::PortableText).toStdString());
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (const QAction* action : window->findChildren<QAction*>())
            add(action->shortcut());
        for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
            add(shortcut->key());
    }
    return keys;
}

class ManPageTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
        std::ifstream in(GROKHTY_MAN_PAGE);
        ASSERT_TRUE(in) << "cannot read " << GROKHTY_MAN_PAGE;
        std::ostringstream source;
        source << in.rdbuf();
        page = Decoded(source.str());
    }

    std::string page;
};

// Each item is named as a player finds it: «menu» → «item», or «title» for one that acts itself.
TEST_F(ManPageTest, NamesEveryMenuItemByItsPath) {
    const auto* bar = forms.mainWindow->Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    int items = 0;
    for (const QAction* title : bar->actions()) {
        const std::string menu = "«" + title->iconText().toStdString() + "»";
        if (!title->menu()) {
            ++items;
            EXPECT_NE(page.find(menu), std::string::npos) << menu << " is not in the man page";
            continue;
        }
        for (const QAction* item : title->menu()->actions()) {
            if (item->isSeparator()) continue;
            ++items;
            const std::string path = menu + " → «" + item->iconText().toStdString() + "»";
            EXPECT_NE(page.find(path), std::string::npos) << path << " is not in the man page";
        }
    }
    EXPECT_GT(items, 0) << "the game's menu bar holds no item";
}

TEST_F(ManPageTest, GivesEveryKeyOfTheGameAParagraphInKeys) {
    const std::set<std::string> tagged = TaggedKeys(Lines(page));
    const std::set<std::string> keys = GameKeys();
    EXPECT_FALSE(keys.empty()) << "the game's windows answer no key";
    for (const std::string& key : keys)
        EXPECT_TRUE(tagged.contains(key)) << key << " has no paragraph in the man page's KEYS";
}

} // namespace
