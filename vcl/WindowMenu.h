#pragma once

#include <functional>

class QPoint;
class QWidget;

// The classic window menu, opened at a point of the screen: restore (greyed, as the shown
// window is neither minimized nor maximized), move, minimize where the window has the box,
// and close. A window that cannot grow offers neither size nor maximize. Move calls move.
void OpenWindowMenu(QWidget* window, QPoint at, bool minimizes, const std::function<void()>& move);
