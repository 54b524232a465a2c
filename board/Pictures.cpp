/*
 * Takes ten pictures from image controls into numbered slots and paints them by slot number. Fill
 * must run before the first draw, which would otherwise find only default bitmaps.
 */
#include "board/Pictures.h"

#include "vcl/Image.h"

namespace {

// What each slot shows, in the words a screen reader speaks.
const std::array<const char*, kPictureCount + 1> kDescriptions{
    "",
    "Кубик: 1",
    "Кубик: 2",
    "Кубик: 3",
    "Кубик: 4",
    "Кубик: 5",
    "Кубик: 6",
    "Мухомор смотрит влево",
    "Мухомор смотрит вправо",
    "Мухомор ухмыляется",
    "Мухомор разинул рот",
};

} // namespace

void Pictures::Fill(const std::array<TImage*, kPictureCount>& holders) {
    // Holders count from 0 and slots from 1, so holders[0] fills slot 1 and holders[9] slot 10.
    for (std::size_t slot = 1; slot < bitmaps_.size(); ++slot) {
        holders[slot - 1]->DescribePicture(kDescriptions[slot]);
        bitmaps_[slot] = holders[slot - 1]->Picture();
    }
}

void Pictures::Draw(TImage& target, int slot, int x, int y) const {
    target.Canvas()->Draw(x, y, bitmaps_[static_cast<std::size_t>(slot)]);
}

void Pictures::Show(TImage& target, int slot) const {
    Draw(target, slot);
    target.NotifyReaders();
}
