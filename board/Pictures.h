#pragma once

#include "vcl/Graphics.h"

#include <array>

class TImage;

// Picture slots 1-6 are the die faces, 7-10 the mushroom's faces.
inline constexpr int kSixSlot = 6;
inline constexpr int kLookSlot = 7;
inline constexpr int kGrinSlot = 9;
inline constexpr int kGapeSlot = 10;
inline constexpr int kPictureCount = 10;

// The ten pictures by slot, as the main window's hidden holders carry them.
class Pictures {
public:
    // Takes the pictures of the holders, the six die faces then the four mushroom faces, and
    // gives each picture the few words that tell a screen reader what it shows.
    void Fill(const std::array<TImage*, kPictureCount>& holders);
    // Paints the picture of slot on target with its top-left corner at (x, y).
    void Draw(TImage& target, int slot, int x = 0, int y = 0) const;
    // Paints the picture of slot over the whole target and tells a listening screen reader.
    void Show(TImage& target, int slot) const;

private:
    // Slot 0 stays empty so that slots are numbered as the dice count.
    std::array<TBitmap, kPictureCount + 1> bitmaps_{};
};
