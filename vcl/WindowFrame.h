#pragma once

class QWidget;

// Qt's own frame on Wayland offers to maximize every window, fixed-size ones too, and a
// compositor asked to maximize a window that cannot grow drops the game. There the game draws
// its own frame instead: a raised edge and a caption with the icon, the title, a minimize box
// where the window has one and the close box; dragging the caption moves the window, and its
// icon, Alt+Space or Alt+F3 opens the window menu. The window's contents margins make room for
// it. Call as the window is first shown, with its flags set.
void FrameWindow(QWidget* window);

// Draws the game's own frame on the window, on any platform.
void DrawOwnFrame(QWidget* window);
