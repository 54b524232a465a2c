#include "vcl/MainWindow.h"

#include "vcl/X11.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

QPointer<QWidget> mainWindow;

// Qt tells an X11 desktop the parent of dialogs only, and places a dialog over its parent
// rather than where it placed it before; the game names the parent itself, once it is shown.
void NameParentOnX11(xcb_connection_t* x11, QWidget* window) {
    const auto parent = static_cast<xcb_window_t>(mainWindow->winId());
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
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
    xcb_connection_t* x11 = X11Connection();
    // Elsewhere, as on Wayland, the parent is part of the window from the moment it opens.
    if (over && !x11) {
        window->winId();
        window->windowHandle()->setTransientParent(mainWindow->windowHandle());
    }
    window->show();
    if (over && x11) NameParentOnX11(x11, window);
}
