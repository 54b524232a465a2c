#pragma once

class QWidget;

// The application's main window, told here by the application object when it makes it, so
// that the parts of the form layer below the application can reach it: keys that have nowhere
// else to go return to it.
void SetMainWindow(QWidget* window);
// Nothing until the main window exists, and again once it is gone.
QWidget* MainWindow();
// Shows a window, transient for the main window once that has been on screen, so the desktop
// keeps it over the game (WM_TRANSIENT_FOR on X11, set_parent on Wayland).
void ShowOverMainWindow(QWidget* window);
