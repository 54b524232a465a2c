#pragma once

#include "vcl/Graphics.h"

#include <QFont>

// The face that stands in for a font name on this machine: the named face where it is
// installed, else the nearest installed face that has Cyrillic letters.
QString FaceFor(const std::string& name);
// The whole font, every property of it set, so that nothing of a desktop's font shows through.
QFont ToQFont(const TFont& font);
// Makes font the application's and every window's for good: a platform theme that sets its
// own later, as qt6ct does once the message loop runs and again whenever its settings change,
// gets it put back, and faces it gives kinds of widget (menus, hints, boxes) never show.
void KeepApplicationFont(const QFont& font);
