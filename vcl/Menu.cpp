#include "vcl/Menu.h"

#include "vcl/Focus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <utility>

namespace {

// Items are held by unique_ptr so that the returned pointer stays valid when the vector grows.
TMenuItem* Keep(std::vector<std::unique_ptr<TMenuItem>>& items, QAction* action, QMenu* submenu) {
    return items.emplace_back(std::make_unique<TMenuItem>(action, submenu)).get();
}

QAction* Command(QAction* action, std::function<void()> onClick) {
    QObject::connect(action, &QAction::triggered, [onClick = std::move(onClick)] { onClick(); });
    return action;
}

// The player walks the bar by the arrows onto a command of its own, which opens no menu:
// the bar keeps the keys, so that Enter chooses it and the arrows go on from it.
bool WalkingTheBar(QMenuBar* bar) {
    const QAction* highlighted = bar->activeAction();
    if (!highlighted || highlighted->menu()) return false;
    bar->setFocus(Qt::MenuBarFocusReason);
    return true;
}

// Qt tells a reader of no focus on the bar, and, as one menu closes for the next, of the
// window's focus widget: the reader is told again of the item the keys are on.
void TellItem(QMenuBar* bar) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QWidget* holder = menu ? static_cast<QWidget*>(menu) : bar;
    QAction* item = menu ? menu->activeAction() : bar->activeAction();
    const auto index = static_cast<int>(holder->actions().indexOf(item));
    if (index < 0) return;
    QAccessibleEvent told(holder, QAccessible::Focus);
    told.setChild(index);
    QAccessible::updateAccessibility(&told);
}

// While a menu is open the bar holds the window's keys. As one menu closes for the next, Qt
// hands them back for a moment to the window's focus widget and tells a reader so, which
// Orca 48 says aloud mid-walk; a bar given the keys is never told.
void HoldKeys(QMenuBar* bar) {
    if (!bar->hasFocus()) bar->setFocus(Qt::MenuBarFocusReason);
}

// However the bar is left, by Escape, a click elsewhere or a command, the keys go back to
// where the window's rules put them, not to the bar nor to where the focus was before it,
// which a throw may have left meanwhile. Once it has closed: a command that opens a window
// runs after the menu hides.
void LeaveMenuBar(QMenuBar* bar) {
    QTimer::singleShot(0, bar, [bar] {
        if (QApplication::activePopupWidget() || WalkingTheBar(bar)) return TellItem(bar);
        if (TFocusRules* rules = TFocusRules::Of(bar)) rules->PlaceTold();
    });
}

bool ChoosesCommand(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

// The bar lets the keys go when it loses them to anything but its menus, and when Escape
// leaves the command it holds them on; Enter and Space choose that command, which Qt's bar
// leaves to the mouse.
class BarLeft : public QObject {
public:
    explicit BarLeft(QMenuBar* bar) : QObject(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = static_cast<QMenuBar*>(watched);
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            LeaveMenuBar(bar);
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        QAction* command = bar->activeAction();
        if (key.key() != Qt::Key_Escape && !(command && ChoosesCommand(key))) return false;
        bar->setActiveAction(nullptr);
        LeaveMenuBar(bar);
        if (key.key() != Qt::Key_Escape) command->trigger();
        return true;
    }
};

// The Russian letter on each key of the Latin layout, as the two layouts share the keys.
const std::pair<char, char16_t> kRussianOnLatinKey[] = {
    {'q', u'й'}, {'w', u'ц'},  {'e', u'у'}, {'r', u'к'}, {'t', u'е'}, {'y', u'н'}, {'u', u'г'},
    {'i', u'ш'}, {'o', u'щ'},  {'p', u'з'}, {'[', u'х'}, {']', u'ъ'}, {'a', u'ф'}, {'s', u'ы'},
    {'d', u'в'}, {'f', u'а'},  {'g', u'п'}, {'h', u'р'}, {'j', u'о'}, {'k', u'л'}, {'l', u'д'},
    {';', u'ж'}, {'\'', u'э'}, {'z', u'я'}, {'x', u'ч'}, {'c', u'с'}, {'v', u'м'}, {'b', u'и'},
    {'n', u'т'}, {'m', u'ь'},  {',', u'б'}, {'.', u'ю'}, {'`', u'ё'}};

// The letter a key carries on the Russian layout, whichever layout typed it.
QChar RussianLetter(QChar typed) {
    for (const auto& [latin, russian] : kRussianOnLatinKey)
        if (typed.toLower() == QLatin1Char(latin)) return QChar(russian);
    return typed;
}

// Opens a menu of the bar with its first item chosen, as its letter does, so that a reader
// says the item.
void OpenMenu(QMenuBar* bar, QAction* title) {
    bar->setActiveAction(title);
    for (QAction* item : title->menu()->actions())
        if (!item->isSeparator()) return title->menu()->setActiveAction(item);
}

bool MatchesMnemonic(const QAction* action, QChar letter) {
    const QString mnemonic = QKeySequence::mnemonic(action->text()).toString();
    return !mnemonic.isEmpty() && mnemonic.back().toLower() == letter.toLower();
}

} // namespace

// Needs an item made by AddSubmenu, as the others carry a null submenu.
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
        // Skips the mark and keeps what follows: "&File" gives "File" and "A&&B" gives "A&B". A
        // lone '&' at the end stays.
        if (marked[i] == '&' && i + 1 < marked.size()) ++i;
        shown += marked[i];
    }
    return shown.toStdString();
}

void TMenuItem::SetShortCut(const std::string& keys) {
    action_->setShortcut(QKeySequence(QString::fromStdString(keys), QKeySequence::PortableText));
}

void TMenuItem::Click() {
    action_->trigger();
}

TMenuItem* TMainMenu::AddSubmenu(const std::string& caption) {
    QMenu* submenu = bar_->addMenu(QString::fromStdString(caption));
    QObject::connect(submenu, &QMenu::aboutToShow, bar_, [bar = bar_] { HoldKeys(bar); });
    QObject::connect(submenu, &QMenu::aboutToHide, bar_, [bar = bar_] { LeaveMenuBar(bar); });
    return Keep(items_, submenu->menuAction(), submenu);
}

TMenuItem* TMainMenu::AddCommand(const std::string& caption, std::function<void()> onClick) {
    QAction* action = bar_->addAction(QString::fromStdString(caption));
    return Keep(items_, Command(action, std::move(onClick)), nullptr);
}

TMainMenu::TMainMenu(QMenuBar* bar) : bar_(bar) {
    new BarLeft(bar);
    // F10 opens the first menu, as on the desktop; the bar alone would hold keys that act
    // on nothing the player hears.
    auto* firstMenu = new QAction(bar);
    firstMenu->setShortcut(Qt::Key_F10);
    bar->window()->addAction(firstMenu);
    QObject::connect(firstMenu, &QAction::triggered, bar, [bar] {
        const QList<QAction*> titles = bar->actions();
        if (!titles.isEmpty() && titles.front()->menu()) OpenMenu(bar, titles.front());
    });
}

bool TMainMenu::ChooseByMnemonic(const QString& letter) {
    if (letter.size() != 1) return false;
    const QChar russian = RussianLetter(letter[0]);
    for (QAction* action : bar_->actions()) {
        if (!MatchesMnemonic(action, letter[0]) && !MatchesMnemonic(action, russian)) continue;
        if (action->menu())
            OpenMenu(bar_, action);
        else
            action->trigger();
        return true;
    }
    return false;
}
