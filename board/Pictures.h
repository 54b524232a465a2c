#pragma once

#include <array>

class TBitmap;
class TImage;

// Picture slots 1-6 are the die faces, 7-10 the mushroom's faces.
inline constexpr int kSixSlot = 6;
inline constexpr int kLookSlot = 7;
inline constexpr int kGrinSlot = 9;
inline constexpr int kGapeSlot = 10;
inline constexpr int kPictureCount = 10;

// Fills the slots with the pictures of the main window's hidden holders, the six die
// faces then the four mushroom faces, and gives each picture the few words that tell a screen
// reader what it shows.
void FillPictures(const std::array<TImage*, kPictureCount>& holders);
// Paints the picture of slot on target with its top-left corner at (x, y).
void DrawSlot(TImage& target, int slot, int x = 0, int y = 0);
// Paints the picture of slot over the whole target and tells a listening screen reader.
void ShowSlot(TImage& target, int slot);
