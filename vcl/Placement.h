#pragma once

class QWidget;

// Puts a window that has not been on screen yet in the middle of its screen, frame included,
// as the classic desktop centres a window's outer rectangle. Without a window manager the
// window is its own frame. A Wayland compositor places windows itself and ignores this.
void CentreOnScreen(QWidget* window);
