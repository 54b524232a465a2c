#include "board/Pictures.h"

#include "vcl/Image.h"

namespace {

// Slot 0 stays empty so that slots are numbered as the dice count.
std::array<TBitmap, kPictureCount + 1> pictures;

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

void FillPictures(const std::array<TImage*, kPictureCount>& holders) {
    for (std::size_t slot = 1; slot < pictures.size(); ++slot) {
        holders[slot - 1]->DescribePicture(kDescriptions[slot]);
        pictures[slot] = holders[slot - 1]->Picture();
    }
}

void DrawSlot(TImage& target, int slot, int x, int y) {
    target.Canvas()->Draw(x, y, pictures[static_cast<std::size_t>(slot)]);
}

void ShowSlot(TImage& target, int slot) {
    DrawSlot(target, slot);
    target.NotifyReaders();
}
