/*
 * Takes the program from its command line to the end of its event loop. A command line that yields
 * a status ends it before any application is opened; otherwise the play directory is checked, then
 * the forms are created and run.
 */
#include "game/Messages.h"
#include "game/PlayDirectoryProblem.h"
#include "vcl/Dialogs.h"
#include "vcl/ScreenOpening.h"
#include "windows/CommandLine.h"
#include "windows/GameForms.h"

int main(int argc, char** argv) {
    if (const auto status = AnswerCommandLine(argc, argv)) return *status;
    // Declared before the application, whose end destroys the forms it names.
    GameForms forms;
    const auto application = OpenApplication(argc, argv, kNoGraphicalSession);
    try {
        Application->Initialize();
        Application->SetTitle("Грохты");
        Application->SetDesktopFileName("ru.grokhty.Grokhty");
        Application->SetIcon(":/icon");
        // This waits until the application is initialized because the refusal is a message box,
        // and it comes before the forms so that none exists when the game gives up.
        if (const auto dir = UnusablePlayDirectory(argc, argv)) {
            ShowMessage(UnusablePlayDirectoryMessage(*dir));
            return 1;
        }
        CreateApplicationForms(forms);
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
