#pragma once

#include "vcl/Graphics.h"

#include <QFont>

// The face that stands in for a font name on this machine: the named face where it is
// installed, else the nearest installed face that has Cyrillic letters.
QString FaceFor(const std::string& name);
QFont ToQFont(const TFont& font);
