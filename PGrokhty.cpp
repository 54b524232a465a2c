#include "players/UNew.h"
#include "windows/CommandLine.h"
#include "windows/UGrokhty.h"
#include "windows/UHelp.h"
#include "windows/URek.h"

int main(int argc, char** argv) {
    if (const auto status = AnswerCommandLine(argc, argv)) return *status;
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle("Грохты");
        Application->SetDesktopFileName("ru.grokhty.Grokhty");
        Application->SetIcon(":/icon");
        Application->CreateForm(Tkubik);
        Application->CreateForm(FHelp);
        Application->CreateForm(FNew);
        Application->CreateForm(FRek);
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
