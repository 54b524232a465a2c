#pragma once

class QPalette;

// The one look of every window: the classic light desktop style and palette the game's
// colours were chosen against, whatever style, theme or colour scheme the desktop sets, at
// start or while the game runs.
const QPalette& ClassicPalette();
void ApplyClassicLook();
