/*
 * Builds a window menu on the heap, ties each item to a callback and shows it without waiting for
 * a choice.
 */
#include "vcl/WindowMenu.h"

#include <QMenu>

namespace {

QAction* AddItem(QMenu* menu, const QString& text, const std::function<void()>& choose) {
    QAction* action = menu->addAction(text);
    // The lambda keeps its own copy of choose, as an item is picked only after OpenWindowMenu has
    // returned.
    QObject::connect(action, &QAction::triggered, menu, [choose] { choose(); });
    return action;
}

} // namespace

void OpenWindowMenu(QWidget* window, QPoint at, bool minimizes, const std::function<void()>& move) {
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (minimizes) menu->addAction("&Восстановить")->setEnabled(false);
    AddItem(menu, "&Переместить", move);
    if (minimizes) AddItem(menu, "&Свернуть", [window] { window->showMinimized(); });
    menu->addSeparator();
    menu->setDefaultAction(AddItem(menu, "&Закрыть\tAlt+F4", [window] { window->close(); }));
    menu->popup(at);
}
