// Makes the game's windows as the game does, opens a menu, a hint, a message box and a
// question, and writes each as a PNG file into the directory given first, for comparing looks
// across desktops. It also checks that every text of the menu, the hint and the boxes stands
// out from its background by a contrast of at least 4.5:1, and fails otherwise.
//
// Usage: look_check DIR [--dark-desktop] [--expect-dark-desktop] [--expect-desktop-font=FAMILY]
//                   [--expect-font-set-again] [--desktop-change=COMMAND]
//                   [--expect-look-set-again] [--recoloured-text] [--windows-only]
//                   [Qt options such as -style]
// --dark-desktop sets a dark palette and a large serif face for the menus and hints before the
// game starts, as a desktop's colour scheme and font settings do, and, once the windows are
// made, other faces for the application and its kinds of widget, the dark palette and the
// Fusion style again, as a desktop does whose settings change;
// --expect-dark-desktop fails unless the desktop's palette is dark when the game starts;
// --expect-desktop-font fails unless the desktop's font is of FAMILY when the game starts;
// --expect-font-set-again fails unless the platform theme sets that font again while the game
// runs, as qt6ct does;
// --desktop-change runs COMMAND with sh once the windows are made, to change the desktop's
// settings as its user would, until the theme has heard of it; --expect-look-set-again fails unless
// the platform theme then sets a dark palette and another style while the game runs, as KDE's does
// on such a change;
// --recoloured-text draws every text of the game's windows, their titles too, in another colour,
// so that the pixels that differ from a plain run are the texts'; --windows-only draws the
// windows alone.
#include "game/Messages.h"
#include "players/NameDialog.h"
#include "vcl/Application.h"
#include "vcl/Dialogs.h"
#include "windows/GameForms.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProcess>
#include <QStyle>
#include <QStyleHints>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Options {
    QString dir;
    bool darkDesktop = false;
    bool expectDarkDesktop = false;
    QString expectedDesktopFont;
    bool expectFontSetAgain = false;
    QString desktopChange;
    bool expectLookSetAgain = false;
    bool recolouredText = false;
    bool windowsOnly = false;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dark-desktop")
            options.darkDesktop = true;
        else if (arg == "--expect-dark-desktop")
            options.expectDarkDesktop = true;
        else if (arg.starts_with("--expect-desktop-font="))
            options.expectedDesktopFont = QString::fromStdString(arg.substr(arg.find('=') + 1));
        else if (arg == "--expect-font-set-again")
            options.expectFontSetAgain = true;
        else if (arg.starts_with("--desktop-change="))
            options.desktopChange = QString::fromStdString(arg.substr(arg.find('=') + 1));
        else if (arg == "--expect-look-set-again")
            options.expectLookSetAgain = true;
        else if (arg == "--recoloured-text")
            options.recolouredText = true;
        else if (arg == "--windows-only")
            options.windowsOnly = true;
        else
            options.dir = QString::fromStdString(arg);
    }
    return options;
}

QPalette DarkPalette() {
    QPalette dark(QColor(230, 230, 230), QColor(50, 50, 50));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(20, 20, 20));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return dark;
}

double Luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int failures = 0;

// Every pair of text and background colour that a style may draw the widget's text with.
void CheckContrast(const char* what, const QWidget& widget) {
    static const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Button, QPalette::ButtonText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Highlight, QPalette::HighlightedText},
        {QPalette::ToolTipBase, QPalette::ToolTipText},
    };
    for (const auto& [background, text] : pairs) {
        const double contrast = Contrast(widget.palette().color(QPalette::Active, background),
                                         widget.palette().color(QPalette::Active, text));
        if (contrast >= 4.5) continue;
        std::fprintf(stderr, "%s: text role %d on role %d has contrast %.2f\n", what, text,
                     background, contrast);
        ++failures;
    }
}

void Save(const QString& dir, const QString& name, QWidget& widget) {
    if (!widget.grab().save(QDir(dir).filePath(name + ".png"))) {
        std::fprintf(stderr, "cannot write %s.png\n", qPrintable(name));
        ++failures;
    }
}

// Runs the event loop until ready() holds, for at most a few seconds or as many milliseconds
// as given; returns ready().
bool WaitFor(const std::function<bool()>& ready, qint64 longest = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!ready() && waited.elapsed() < longest)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
    return ready();
}

// Lets the desktop make the shown window the active one, and its control with the focus take
// it, as a player would see them.
void Present(QWidget& window) {
    WaitFor([&window] {
        const QWidget* focused = window.focusWidget();
        return QApplication::activeWindow() == &window && (!focused || focused->hasFocus());
    });
}

// Every text of the window in a colour no window has, another title, and an icon that the
// caption draws at the screen's resolution, as it does a text.
void RecolourText(QWidget& window) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.append(&window);
    for (QWidget* widget : widgets) {
        QPalette palette = widget->palette();
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                          QPalette::HighlightedText})
            palette.setColor(QPalette::All, role, QColor(255, 0, 255));
        widget->setPalette(palette);
    }
    // A text cursor is as tall as its line at the screen's resolution, so it is text too;
    // without one here, it is found wherever the plain run shows it, focused when it was.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edit->setReadOnly(true);
    for (QTextEdit* memo : window.findChildren<QTextEdit*>())
        memo->setTextInteractionFlags(Qt::NoTextInteraction);
    window.setWindowTitle("W " + window.windowTitle());
    QPixmap plain(16, 16);
    plain.fill(Qt::magenta);
    window.setWindowIcon(QIcon(plain));
}

void SaveForm(const Options& options, const QString& name, TForm& form) {
    if (options.recolouredText) RecolourText(*form.Window());
    const QString& dir = options.dir;
    form.Show();
    Present(*form.Window());
    Save(dir, name, *form.Window());
    form.Window()->hide();
}

void SaveMenu(const QString& dir, TMainWindow* mainWindow) {
    QMenuBar& bar = *mainWindow->Window()->findChild<QMenuBar*>();
    mainWindow->Show();
    Present(*mainWindow->Window());
    CheckContrast("menu bar", bar);
    QMenu& menu = *bar.actions().first()->menu();
    menu.popup(mainWindow->Window()->mapToGlobal(QPoint(0, 20)));
    // The pointer entering or leaving the menu as it opens may take the highlight off its
    // first item, which is put back until the menu is up and keeps it.
    QAction* first = menu.actions().first();
    WaitFor([&] {
        if (menu.activeAction() != first) menu.setActiveAction(first);
        return menu.isVisible() && menu.activeAction() == first;
    });
    CheckContrast("menu", menu);
    Save(dir, "menu", menu);
    menu.hide();
}

QWidget* ShownHint() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) return window;
    return nullptr;
}

void SaveHint(const QString& dir, TMainWindow* mainWindow) {
    QWidget& brosok = *mainWindow->throwButton->Widget();
    QWidget* hint = nullptr;
    // A hint goes away when the windows' activation changes, so it is shown until it stays.
    WaitFor([&] {
        if (!ShownHint())
            QToolTip::showText(brosok.mapToGlobal(QPoint(10, 30)), brosok.toolTip(), &brosok);
        hint = ShownHint();
        return hint != nullptr;
    });
    if (!hint) {
        std::fprintf(stderr, "no hint shown\n");
        ++failures;
        return;
    }
    CheckContrast("hint", *hint);
    Save(dir, "hint", *hint);
    QToolTip::hideText();
}

// Opens a box with open(), and draws it once it is up.
void SaveBox(const QString& dir, const char* name, const std::function<void()>& open) {
    QTimer::singleShot(0, [dir, name] {
        QWidget& box = *QApplication::activeModalWidget();
        Present(box);
        CheckContrast(name, box);
        for (QWidget* child : box.findChildren<QWidget*>())
            CheckContrast(child->metaObject()->className(), *child);
        Save(dir, name, box);
        box.close();
    });
    open();
}

// Qt 6.4's Wayland client may hang for good as it takes its connection down at the end (its
// event thread waits on a read that the main thread never finishes). The pictures are saved
// by then, so on Wayland the check ends without taking anything down.
int Ended(int status) {
    if (QGuiApplication::platformName() != "wayland") return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 100;
}

// Notes whether the application's font was ever of a family once the game had set its own.
// Installed after the game's keeper, it sees each change before the keeper undoes it.
class FontChangeSeen : public QObject {
public:
    explicit FontChangeSeen(QString family) : family_(std::move(family)) {
        qApp->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange &&
            QApplication::font().family() == family_)
            seen = true;
        return false;
    }

private:
    QString family_;
};

// Notes whether the application's palette was ever dark, and its style another, once the game
// had set its own. Installed after the game's keeper, it sees each change before the keeper
// undoes it.
class LookChangeSeen : public QObject {
public:
    LookChangeSeen() : style_(QApplication::style()) { qApp->installEventFilter(this); }
    bool darkPalette = false;
    bool otherStyle = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
            IsDark(QApplication::palette()))
            darkPalette = true;
        if (event->type() == QEvent::StyleChange && QApplication::style() != style_)
            otherStyle = true;
        return false;
    }

private:
    const QStyle* style_;
};

// What a desktop whose settings change does: one face for the application, and another for
// the kinds of widget that themes give faces of their own; its palette and style, as KDE's
// theme sets them on every program.
void ChangeDesktop() {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(DarkPalette());
    QApplication::setFont(QFont("DejaVu Serif", 14));
    for (const char* kind : {"QMenu", "QMenuBar", "QTipLabel", "QMessageBox", "QLabel",
                             "QPushButton", "QStatusBar", "QLineEdit", "QTextEdit"})
        QApplication::setFont(QFont("DejaVu Sans Mono", 16), kind);
}

} // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const Options options = ParseOptions(argc, argv);
    if (options.darkDesktop) {
        QApplication::setPalette(DarkPalette());
        QToolTip::setPalette(DarkPalette());
        for (const char* popup : {"QMenu", "QMenuBar", "QTipLabel", "QMessageBoxLabel"})
            QApplication::setFont(QFont("DejaVu Serif", 14), popup);
    }
    if (options.expectDarkDesktop && !IsDark(QApplication::palette())) {
        std::fprintf(stderr, "the desktop's palette is not dark\n");
        return 1;
    }
    const bool expectsFont = !options.expectedDesktopFont.isEmpty();
    if (expectsFont && QApplication::font().family() != options.expectedDesktopFont) {
        std::fprintf(stderr, "the desktop's font is %s, not %s\n",
                     qPrintable(QApplication::font().family()),
                     qPrintable(options.expectedDesktopFont));
        return 1;
    }
    // The same dice and a text cursor that stays on, whatever the desktop's blink, on every run,
    // so the pictures can be compared.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Application->Initialize();
    Application->SetTitle("Грохты");
    Application->SetIcon(":/icon");
    const FontChangeSeen themeFont(options.expectedDesktopFont);
    // Every window the game makes, so that a new one cannot miss the comparison.
    GameForms forms;
    std::vector<TForm*> made;
    CreateGameForms(
        forms,
        [&made](auto*& form, auto&&... args) {
            Application->CreateForm(form, std::forward<decltype(args)>(args)...);
            made.push_back(form);
        },
        [] { return 1234567u; });
    forms.bestResultWindow->resultPanel->SetCaption(BestResultText("Вася", 150));
    if (options.darkDesktop) ChangeDesktop();
    const LookChangeSeen themeLook;
    if (!options.desktopChange.isEmpty()) {
        // The theme hears of the change through the desktop's messages, in its own time, and
        // only once it listens: the command may say it again until it is heard.
        QProcess change;
        change.start("sh", {"-c", options.desktopChange});
        if (!change.waitForStarted()) {
            std::fprintf(stderr, "the desktop's settings could not be changed\n");
            ++failures;
        }
        WaitFor(
            [&] {
                return (!options.expectFontSetAgain || themeFont.seen) &&
                       (!options.expectLookSetAgain ||
                        (themeLook.darkPalette && themeLook.otherStyle));
            },
            30000);
        change.kill();
        change.waitForFinished();
    }
    if (options.expectLookSetAgain && !(themeLook.darkPalette && themeLook.otherStyle)) {
        std::fprintf(stderr,
                     "the platform theme did not set its palette and style once the game "
                     "ran (palette %d, style %d)\n",
                     themeLook.darkPalette, themeLook.otherStyle);
        ++failures;
    }
    for (std::size_t i = 0; i < made.size(); ++i)
        SaveForm(options, QString("form%1").arg(i + 1), *made[i]);
    if (options.expectFontSetAgain && !themeFont.seen) {
        std::fprintf(stderr, "the platform theme did not set its font once the game ran\n");
        ++failures;
    }
    if (options.windowsOnly) return Ended(failures == 0 ? 0 : 1);
    SaveMenu(options.dir, forms.mainWindow);
    SaveHint(options.dir, forms.mainWindow);
    SaveBox(options.dir, "message", [] { ShowMessage(PlayerNotFound("Вася")); });
    SaveBox(options.dir, "question", [] { AskYesNo(AlreadyRegistered("Вася")); });
    return Ended(failures == 0 ? 0 : 1);
}
