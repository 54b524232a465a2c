#include "vcl/MainWindow.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> mainWindow;

} // namespace

void SetMainWindow(QWidget* window) {
    mainWindow = window;
}

QWidget* MainWindow() {
    return mainWindow;
}
