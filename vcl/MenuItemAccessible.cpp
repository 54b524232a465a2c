/*
 * Describes one menu command or separator to a screen reader. The function at the end finds the
 * menu that holds an action and wraps the pair in an interface object, which keeps no copy of
 * their state: caption, state, place and keys are read from the live action and menu at each
 * query. Pressing goes back through the action, so it runs what a user's choice would.
 */
#include "vcl/MenuItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

// A command of a menu as a reader sees it. Qt's own tells a reader only one key of a
// command, which Orca takes for the command's path, not its shortcut; this one gives the
// three a reader expects, "mnemonic;path;shortcut", so the shortcut is read with the caption.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemInterface(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QRect rect() const override {
        // The menu gives the item's place in its own coordinates, while a reader expects screen
        // coordinates.
        const QRect place = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text t) const override {
        // A doubled sign is parked as \x01 while the single marks are removed: "Save && E&xit" is
        // read as "Save & Exit".
        if (t == QAccessible::Name)
            return QString(action_->text()).replace("&&", "\x01").remove('&').replace('\x01', '&');
        if (t == QAccessible::Accelerator) return action_->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.disabled = !action_->isEnabled();
        state.focusable = state.selectable = !action_->isSeparator();
        state.focused = state.selected = menu_->activeAction() == action_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the action base lies at another address than the object's first base,
        // and a void pointer would lose the difference.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return action_->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !action_->isEnabled()) return;
        // The menu goes first, so that a command which opens a window does not run under an open
        // menu.
        menu_->hide();
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction()) return {};
        const QString shortcut = action_->shortcut().toString();
        if (shortcut.isEmpty()) return {};
        const QString letter = QKeySequence::mnemonic(action_->text()).toString();
        // The path stays empty but keeps its place, so the shortcut remains third: "&Quit" with
        // Ctrl+Q gives "Alt+Q", "", "Ctrl+Q". Without a shortcut the list is empty, mnemonic
        // included.
        return {letter, QString(), shortcut};
    }

private:
    // Neither is owned here; once Qt deletes one, its pointer turns null and isValid() answers
    // false.
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

} // namespace

QAccessibleInterface* MenuItemAccessible(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action || action->menu()) return nullptr;
    // An action may sit in several widgets; the first menu among them becomes the parent.
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) return new MenuItemInterface(menu, action);
    return nullptr;
}
