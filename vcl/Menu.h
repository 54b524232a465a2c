#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QString;

// An item of a menu: a submenu, a command or a separator. A caption marks its mnemonic
// letter with '&' ("&&" stands for the sign itself): Alt and that letter open a menu on the
// bar, the letter alone chooses an item of an open menu.
class TMenuItem {
public:
    TMenuItem(QAction* action, QMenu* submenu) : action_(action), submenu_(submenu) {}

    // Commands and separators go into a submenu.
    TMenuItem* Add(const std::string& caption, std::function<void()> onClick);
    TMenuItem* AddSeparator();

    // The caption as shown, without the mnemonic's mark.
    std::string Caption() const;
    // Keys that choose the item from anywhere in its window, such as "Ctrl+Q"; the menu
    // shows them beside the caption.
    void SetShortCut(const std::string& keys);
    // Chooses the item as the user would.
    void Click();

private:
    QAction* action_;
    QMenu* submenu_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

// The menu bar of a form.
class TMainMenu {
public:
    explicit TMainMenu(QMenuBar* bar);

    TMenuItem* AddSubmenu(const std::string& caption);
    // A command right on the bar, which acts when clicked.
    TMenuItem* AddCommand(const std::string& caption, std::function<void()> onClick);
    // Opens the menu, or chooses the command, whose caption marks letter, or the Russian
    // letter on the same key when a Latin layout typed it; tells whether there was one. Qt
    // itself matches Alt and a Cyrillic letter only while no Latin layout is installed, so
    // the window hands such keys on to here.
    bool ChooseByMnemonic(const QString& letter);

private:
    QMenuBar* bar_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};
