/*
 * Turns one command line into clicks, ticks or keys on the main window, then reports the result as
 * facts. The first word picks the action: name entry goes through the answerer, which fills in the
 * dialog, a throw is ticked to its end here, and the remaining verbs are looked up in two tables,
 * one for buttons that change the money and one for ways to end the game.
 */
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
    // If the digits run to the end of the caption, the second search gives npos, and the oversized
    // count makes substr take all that is left.
    return caption.substr(first, caption.find_first_not_of("0123456789", first) - first);
}

std::string Pocket(const TMainWindow& window) {
    return Amount(window.pocketLabel->Caption());
}

void TellMoney(const TMainWindow& window) {
    Fact("money " + Pocket(window) + " " + Amount(window.bankPanel->Caption()));
}

const char* Mark(bool unsaved) {
    return unsaved ? "unsaved" : "saved";
}

// The window's caption names the player it plays, so it tells whether the entry worked.
void Enter(const TMainWindow& window, TMenuItem* item, const std::string& name,
           ModalAnswerer& answerer) {
    if (name.empty() || window.Caption() == MainCaption(name)) return Fact("skip " + name);
    answerer.TypeInNextNameDialog(name);
    item->Click();
    // Drops the name if no dialog took it, so that it is not typed into a dialog opened by some
    // later command.
    answerer.TypeInNextNameDialog("");
    if (window.Caption() == MainCaption(name))
        Fact("entered " + name + " " + Pocket(window));
    else
        Fact("refused " + name);
}

// Ticked by hand to the settlement, as the roll timer would tick it in a second and a half.
void Throw(TMainWindow& window) {
    if (!window.throwButton->Enabled()) return Fact("nothrow");
    window.throwButton->Click();
    // The tick limit ends the loop even if the roll never settles, so a stuck game cannot hang the
    // command.
    for (int tick = 0; tick < kThrowTicks && window.game().rolling; ++tick)
        window.onRollTick();
    Fact("settled " + Pocket(window) + " record=" + Mark(window.game().recordUnsaved) +
         " player=" + Mark(window.game().playerUnsaved));
}

// Shortcuts act only in the active window, as the player's keys do.
void PressCtrlQ(TMainWindow& window) {
    QWidget* widget = window.Window();
    widget->activateWindow();
    if (!QTest::qWaitForWindowActive(widget)) Fact("inactive");
    PressKey(window, Qt::Key_Q, Qt::ControlModifier);
}

void End(const std::string& how, const std::function<void()>& end) {
    // Told first, because the call below may end the game before anything more can be printed.
    Fact("ending " + how);
    end();
}

} // namespace

void PlayCommand(TMainWindow& window, const std::string& line, ModalAnswerer& answerer) {
    std::istringstream words(line);
    std::string verb, name;
    // Only the first two words count: a missing name stays empty, which Enter reports as skipped,
    // and a name with a space is cut at it.
    words >> verb >> name;
    if (verb == "register") return Enter(window, window.newPlayerItem, name, answerer);
    if (verb == "enter") return Enter(window, window.enterItem, name, answerer);
    if (verb == "throw") return Throw(window);
    const std::map<std::string, std::function<void()>> buttons{
        {"stake", [&] { window.stakeButton->Click(); }},
        {"all", [&] { window.allInButton->Click(); }},
        {"new", [&] { window.newGameButton->Click(); }},
    };
    if (const auto button = buttons.find(verb); button != buttons.end()) {
        button->second();
        return TellMoney(window);
    }
    const std::map<std::string, std::function<void()>> ends{
        {"exit", [&] { window.exitButton->Click(); }},
        {"quit", [&] { PressCtrlQ(window); }},
        {"close", [&] { window.Window()->close(); }},
    };
    if (const auto end = ends.find(verb); end != ends.end()) return End(verb, end->second);
    Fact("unknown " + OneLine(line));
}
