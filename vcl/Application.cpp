#include "vcl/Application.h"

#include "vcl/Dialogs.h"
#include "vcl/EndRequests.h"
#include "vcl/Fonts.h"
#include "vcl/Graphics.h"
#include "vcl/Look.h"
#include "vcl/MainWindow.h"
#include "vcl/Utf8Characters.h"

#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>

TApplication* Application = nullptr;

namespace {

// Through X's shared memory, Qt asks the server for a round trip before it paints again where
// it painted last, which woke an idle game three times a blink; a small window's pictures cost
// less sent over the connection. Qt reads this as the application connects.
int& WithoutSharedMemory(int& argc) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    return argc;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : app_(WithoutSharedMemory(argc), argv) {
    Application = this;
    // Qt 6.4 keeps characters that are not UTF-8 where the environment names them; a later
    // Qt switches by itself.
    UseUtf8Characters();
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    ApplyClassicLook();
    // Menus, message boxes and hints share the forms' default face, whatever the theme's.
    KeepApplicationFont(ToQFont(TFont{}));
    // The texts Qt draws itself, such as an edit's context menu, speak the game's language.
    if (qtTexts_.load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts_);
}

void TApplication::SetIcon(const std::string& resourceFolder) {
    QIcon icon;
    QDirIterator pictures(QString::fromStdString(resourceFolder), QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addPixmap(QPixmap::fromImage(ReadPicture(pictures.next().toStdString())));
    // Every window, message boxes included, shows the application's icon unless it has its own.
    QApplication::setWindowIcon(icon);
}

void TApplication::SetDesktopFileName(const std::string& name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    SetBoxTitle(title);
    // The desktop shows a window's icon text where a task bar names a minimised window.
    if (mainForm_) mainForm_->Window()->setWindowIconText(QString::fromStdString(title));
}

void TApplication::Adopt(TForm* form) {
    forms_.emplace_back(form);
    if (!mainForm_) {
        mainForm_ = form;
        SetMainWindow(form->Window());
        form->Window()->setWindowIconText(QString::fromStdString(title_));
        // The main form's own OnClose runs first; then the message loop ends.
        form->OnClose = [own = std::move(form->OnClose)] {
            if (own) own();
            QApplication::quit();
        };
    }
    if (form->OnCreate) form->OnCreate();
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->Show();
    // The desktop asking the game to end ends the message loop, and every modal one in it,
    // without the close box's OnClose, which may ask the player something.
    const TEndRequests ends([] { QApplication::exit(0); });
    QApplication::exec();
}

void TApplication::ShowException(const std::exception& error) {
    ShowMessage(error.what());
}
