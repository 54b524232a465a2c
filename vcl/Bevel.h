#pragma once

#include <QRect>

class QPainter;

enum class TBevelCut { None, Lowered, Raised };

// Draws a bevel of the given width just inside rect and returns what lies within it.
QRect DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, int width);
inline constexpr int kSunkenEdgeWidth = 2;

// The sunken two-pixel edge of a control with a single border.
QRect DrawSunkenEdge(QPainter& painter, QRect rect);
