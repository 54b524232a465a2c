#include "vcl/MainWindow.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

QPointer<QWidget> mainWindow;

} // namespace

void SetMainWindow(QWidget* window) {
    mainWindow = window;
}

QWidget* MainWindow() {
    return mainWindow;
}

void KeepOverMainWindow(QWidget* window) {
    // Not a Qt parent: that would own the window, which belongs to its form.
    if (!mainWindow || mainWindow == window || !mainWindow->windowHandle()) return;
    window->winId();
    window->windowHandle()->setTransientParent(mainWindow->windowHandle());
}
