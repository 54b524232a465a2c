#include "vcl/MainWindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

QPointer<QWidget> mainWindow;

// Qt tells an X11 desktop the parent of dialogs only; a form that can be minimised is an
// ordinary window to Qt, and names its parent itself.
void NameParentOnX11(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    const auto parent = static_cast<xcb_window_t>(mainWindow->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
}

} // namespace

void SetMainWindow(QWidget* window) {
    mainWindow = window;
}

QWidget* MainWindow() {
    return mainWindow;
}

void ShowOverMainWindow(QWidget* window) {
    // Not a Qt parent: that would own the window, which belongs to its form.
    const bool over = mainWindow && mainWindow != window && mainWindow->windowHandle();
    if (over) {
        window->winId();
        window->windowHandle()->setTransientParent(mainWindow->windowHandle());
    }
    window->show();
    // Qt clears the property as it maps the window.
    if (over) NameParentOnX11(window);
}
