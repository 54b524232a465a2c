#include "vcl/WindowMenu.h"

#include <QMenu>
#include <QWindow>

void OpenWindowMenu(QWidget* window, QPoint at, bool minimizes) {
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (minimizes) menu->addAction("&Восстановить")->setEnabled(false);
    // The compositor moves the window while the pointer's button is down.
    menu->addAction("&Переместить", window,
                    [window] { window->windowHandle()->startSystemMove(); });
    if (minimizes) menu->addAction("&Свернуть", window, [window] { window->showMinimized(); });
    menu->addSeparator();
    QAction* close = menu->addAction("&Закрыть\tAlt+F4", window, [window] { window->close(); });
    menu->setDefaultAction(close);
    menu->popup(at);
}
