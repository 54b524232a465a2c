#include "Pictures.h"

#include "Image.h"

namespace {

// Slot 0 stays empty so that slots are numbered as the dice count.
std::array<const TBitmap*, kPictureCount + 1> pictures{};

} // namespace

void FillPictures(const std::array<const TImage*, kPictureCount>& holders) {
    for (int slot = 1; slot <= kPictureCount; ++slot)
        pictures[slot] = &holders[slot - 1]->Picture();
}

void DrawSlot(TImage& target, int slot, int x, int y) {
    target.Canvas()->Draw(x, y, *pictures[slot]);
}
