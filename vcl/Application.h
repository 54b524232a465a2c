#pragma once

#include "vcl/Form.h"

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The application object: it owns every form, and the first form it creates is the
// main window, whose closing ends the message loop.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Gives every window the game's own look and Qt's Russian texts.
    void Initialize();
    // Every picture in the resource folder is one size of the icon, so the desktop never
    // scales one up.
    void SetIcon(const std::string& resourceFolder);
    // The name of the desktop entry, without ".desktop": the app id on Wayland, by which the
    // shell finds the entry's name and icon.
    void SetDesktopFileName(const std::string& name);
    void SetTitle(const std::string& title);

    // Creates the form from args, keeps it in form, and runs its OnCreate.
    template <class FormClass, class... Args> void CreateForm(FormClass*& form, Args&&... args) {
        form = new FormClass(std::forward<Args>(args)...);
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
