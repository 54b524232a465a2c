#include "vcl/Menu.h"

#include "vcl/Focus.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

TMenuItem* Keep(std::vector<std::unique_ptr<TMenuItem>>& items, QAction* action, QMenu* submenu) {
    return items.emplace_back(std::make_unique<TMenuItem>(action, submenu)).get();
}

QAction* Command(QAction* action, std::function<void()> onClick) {
    QObject::connect(action, &QAction::triggered, [onClick = std::move(onClick)] { onClick(); });
    return action;
}

// However a menu is left, by Escape, a click elsewhere or a command, the keys go back to
// where the window's rules put them, not to the bar, where Space and Enter do nothing.
// Once it has closed: a command that opens a window runs after the menu hides.
void LeaveMenuBar(QMenuBar* bar) {
    QTimer::singleShot(0, bar, [bar] {
        if (QApplication::activePopupWidget()) return;
        if (TFocusRules* rules = TFocusRules::Of(bar)) rules->Place();
    });
}

} // namespace

TMenuItem* TMenuItem::Add(const std::string& caption, std::function<void()> onClick) {
    QAction* action = submenu_->addAction(QString::fromStdString(caption));
    return Keep(items_, Command(action, std::move(onClick)), nullptr);
}

TMenuItem* TMenuItem::AddSeparator() {
    return Keep(items_, submenu_->addSeparator(), nullptr);
}

std::string TMenuItem::Caption() const {
    const QString marked = action_->text();
    QString shown;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) ++i;
        shown += marked[i];
    }
    return shown.toStdString();
}

void TMenuItem::SetShortCut(const std::string& keys) {
    action_->setShortcut(QKeySequence(QString::fromStdString(keys), QKeySequence::PortableText));
}

bool TMenuItem::Enabled() const {
    return action_->isEnabled();
}

void TMenuItem::Click() {
    action_->trigger();
}

TMenuItem* TMainMenu::AddSubmenu(const std::string& caption) {
    QMenu* submenu = bar_->addMenu(QString::fromStdString(caption));
    QObject::connect(submenu, &QMenu::aboutToHide, bar_, [bar = bar_] { LeaveMenuBar(bar); });
    return Keep(items_, submenu->menuAction(), submenu);
}

TMenuItem* TMainMenu::AddCommand(const std::string& caption, std::function<void()> onClick) {
    QAction* action = bar_->addAction(QString::fromStdString(caption));
    return Keep(items_, Command(action, std::move(onClick)), nullptr);
}

bool TMainMenu::ChooseByMnemonic(const QString& letter) {
    if (letter.size() != 1) return false;
    const QKeySequence wanted(
        QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper()[0].unicode())));
    for (QAction* action : bar_->actions()) {
        if (QKeySequence::mnemonic(action->text()) != wanted) continue;
        if (action->menu())
            bar_->setActiveAction(action);
        else
            action->trigger();
        return true;
    }
    return false;
}
