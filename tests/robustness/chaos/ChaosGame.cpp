// The game's own windows, made and run as its entry point makes and runs them, on Qt's
// offscreen platform in the play directory it is started in, played by commands on standard
// input (see Commands.h) and telling on standard output what it showed (see Play.h). Every
// box is answered. CHAOS_DICE_SEED fixes the dice, so that one schedule throws the same again.
#include "game/Random.h"
#include "tests/robustness/chaos/Commands.h"
#include "tests/robustness/chaos/Facts.h"
#include "tests/robustness/chaos/ModalAnswerer.h"
#include "vcl/Dialogs.h"
#include "windows/GameForms.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>

int main(int argc, char** argv) {
    // A game whose runner is gone goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    SeedClock seedClock = CalendarSeconds;
    if (const char* seed = std::getenv("CHAOS_DICE_SEED"))
        seedClock = [value = static_cast<std::uint32_t>(std::stoul(seed))] { return value; };
    // Declared before the application, whose end destroys the forms it names.
    GameForms forms;
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle("Грохты");
        Application->SetDesktopFileName("ru.grokhty.Grokhty");
        Application->SetIcon(":/icon");
        // Before the forms: the first of them may already show a box.
        ModalAnswerer answerer(forms);
        CreateApplicationForms(forms, seedClock);
        CommandReader commands(*forms.mainWindow, answerer);
        Fact("ready");
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
