#include "tests/robustness/chaos/Play.h"

#include "game/Captions.h"
#include "game/GameState.h"
#include "tests/robustness/chaos/Facts.h"
#include "tests/robustness/chaos/ModalAnswerer.h"
#include "tests/support/Keys.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <QTest>

#include <functional>
#include <map>
#include <sstream>

namespace {

// The amount a money label shows: "Карман:    30 $" gives "30".
std::string Amount(const std::string& caption) {
    const std::size_t first = caption.find_first_of("0123456789");
    if (first == std::string::npos) return "?";
    return caption.substr(first, caption.find_first_not_of("0123456789", first) - first);
}

std::string Pocket() {
    return Amount(mainWindow->pocketLabel->Caption());
}

void TellMoney() {
    Fact("money " + Pocket() + " " + Amount(mainWindow->bankPanel->Caption()));
}

const char* Mark(bool unsaved) {
    return unsaved ? "unsaved" : "saved";
}

// The window's caption names the player it plays, so it tells whether the entry worked.
void Enter(TMenuItem* item, const std::string& name, ModalAnswerer& answerer) {
    if (name.empty() || mainWindow->Caption() == MainCaption(name)) return Fact("skip " + name);
    answerer.TypeInNextNameDialog(name);
    item->Click();
    answerer.TypeInNextNameDialog("");
    if (mainWindow->Caption() == MainCaption(name))
        Fact("entered " + name + " " + Pocket());
    else
        Fact("refused " + name);
}

// Ticked by hand to the settlement, as the roll timer would tick it in a second and a half.
void Throw() {
    if (!mainWindow->throwButton->Enabled()) return Fact("nothrow");
    mainWindow->throwButton->Click();
    for (int tick = 0; tick < kThrowTicks && mainWindow->game().rolling; ++tick)
        mainWindow->onRollTick();
    Fact("settled " + Pocket() + " record=" + Mark(mainWindow->game().recordUnsaved) +
         " player=" + Mark(mainWindow->game().playerUnsaved));
}

// Shortcuts act only in the active window, as the player's keys do.
void PressCtrlQ() {
    QWidget* window = mainWindow->Window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) Fact("inactive");
    PressKey(*mainWindow, Qt::Key_Q, Qt::ControlModifier);
}

void End(const std::string& how, const std::function<void()>& end) {
    Fact("ending " + how);
    end();
}

} // namespace

void PlayCommand(const std::string& line, ModalAnswerer& answerer) {
    std::istringstream words(line);
    std::string verb, name;
    words >> verb >> name;
    if (verb == "register") return Enter(mainWindow->newPlayerItem, name, answerer);
    if (verb == "enter") return Enter(mainWindow->enterItem, name, answerer);
    if (verb == "throw") return Throw();
    const std::map<std::string, std::function<void()>> buttons{
        {"stake", [] { mainWindow->stakeButton->Click(); }},
        {"all", [] { mainWindow->allInButton->Click(); }},
        {"new", [] { mainWindow->newGameButton->Click(); }},
    };
    if (const auto button = buttons.find(verb); button != buttons.end()) {
        button->second();
        return TellMoney();
    }
    const std::map<std::string, std::function<void()>> ends{
        {"exit", [] { mainWindow->exitButton->Click(); }},
        {"quit", PressCtrlQ},
        {"close", [] { mainWindow->Window()->close(); }},
    };
    if (const auto end = ends.find(verb); end != ends.end()) return End(verb, end->second);
    Fact("unknown " + OneLine(line));
}
