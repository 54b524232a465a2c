/*
 * Compares pictures pixel by pixel and reads button states straight from the global main window,
 * so Tkubik and its controls must exist before either function is called.
 */
#include "tests/windows/Shown.h"

#include "windows/UGrokhty.h"

namespace {

bool ShowsPicture(const TBitmap& surface, int x, int y, const TBitmap& picture) {
    // Keeps the reads below inside the surface for non-negative x and y: a picture 10 wide at x =
    // 5 needs a surface at least 15 wide.
    if (surface.Empty() || x + picture.Width() > surface.Width() ||
        y + picture.Height() > surface.Height())
        return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (surface.Pixel(x + px, y + py) != picture.Pixel(px, py)) return false;
    return true;
}

} // namespace

std::vector<int> SlotsShownAt(const TImage& target, int x, int y) {
    const TImage* holders[] = {Tkubik->Image1, Tkubik->Image2, Tkubik->Image3, Tkubik->Image4,
                               Tkubik->Image5, Tkubik->Image6, Tkubik->Image7, Tkubik->Image8,
                               Tkubik->Image9, Tkubik->Image10};
    std::vector<int> matches;
    // Slot 4 is holders[3], Image4; matches come out ascending, and none gives an empty list.
    for (int slot = 1; slot <= 10; ++slot)
        if (ShowsPicture(target.Picture(), x, y, holders[slot - 1]->Picture()))
            matches.push_back(slot);
    return matches;
}

GameButtons GameButtonStates() {
    // Compared by position: the lone false in kReady, second, is Brosok.
    return {Tkubik->New->Enabled(), Tkubik->Brosok->Enabled(), Tkubik->Stavka->Enabled(),
            Tkubik->Vse->Enabled()};
}
