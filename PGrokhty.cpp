/*
 * Starts the application, creates the forms and runs the event loop; an exception inside the try
 * is shown and main still returns 0.
 */
#include "windows/GameForms.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle("Грохты");
        Application->SetIcon(":/pictures/icon.xpm");
        CreateGameForms([](auto*& form) { Application->CreateForm(form); });
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
