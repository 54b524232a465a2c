#include "vcl/WindowMenu.h"

#include <QMenu>

void OpenWindowMenu(QWidget* window, QPoint at, bool minimizes, const std::function<void()>& move) {
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (minimizes) menu->addAction("&Восстановить")->setEnabled(false);
    menu->addAction("&Переместить", window, move);
    if (minimizes) menu->addAction("&Свернуть", window, [window] { window->showMinimized(); });
    menu->addSeparator();
    QAction* close = menu->addAction("&Закрыть\tAlt+F4", window, [window] { window->close(); });
    menu->setDefaultAction(close);
    menu->popup(at);
}
