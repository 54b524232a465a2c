#pragma once

#include "vcl/Form.h"

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <memory>
#include <string>
#include <vector>

// The application object: it owns every form, and the first form it creates is the
// main window, whose closing ends the message loop.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Gives every window the game's own look and Qt's Russian texts.
    void Initialize();
    void SetIcon(const std::string& resourcePath);
    void SetTitle(const std::string& title);

    // Creates the form, keeps it in form, and runs its OnCreate.
    template <class FormClass> void CreateForm(FormClass*& form) {
        form = new FormClass();
        Adopt(form);
    }

    void Run();
    void ShowException(const std::exception& error);

private:
    void Adopt(TForm* form);

    QApplication app_;
    QTranslator qtTexts_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
