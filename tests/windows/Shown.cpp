#include "tests/windows/Shown.h"

#include "vcl/Memo.h"
#include "windows/MainWindow.h"

#include <QTextBlock>
#include <QTextEdit>

namespace {

// The colour alone: what the picture's see-through corner leaves is the surface's own.
QRgb ColourAt(const TBitmap& bitmap, int x, int y) {
    return bitmap.Image().pixel(x, y) & RGB_MASK;
}

bool ShowsPicture(const TBitmap& surface, int x, int y, const TBitmap& picture) {
    if (surface.Empty() || x + picture.Width() > surface.Width() ||
        y + picture.Height() > surface.Height())
        return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (ColourAt(surface, x + px, y + py) != ColourAt(picture, px, py)) return false;
    return true;
}

} // namespace

std::vector<int> SlotsShownAt(const TImage& target, int x, int y) {
    const TImage* holders[] = {mainWindow->dieFace1,         mainWindow->dieFace2,
                               mainWindow->dieFace3,         mainWindow->dieFace4,
                               mainWindow->dieFace5,         mainWindow->dieFace6,
                               mainWindow->mushroomLookLeft, mainWindow->mushroomLookRight,
                               mainWindow->mushroomGrin,     mainWindow->mushroomGape};
    std::vector<int> matches;
    for (int slot = 1; slot <= 10; ++slot)
        if (ShowsPicture(target.Picture(), x, y, holders[slot - 1]->Picture()))
            matches.push_back(slot);
    return matches;
}

std::vector<std::string> MemoLines(const TMemo& memo) {
    std::vector<std::string> lines;
    for (QTextBlock block = WidgetAs<QTextEdit>(memo.Widget()).document()->begin(); block.isValid();
         block = block.next())
        lines.push_back(block.text().toStdString());
    return lines;
}

GameButtons GameButtonStates() {
    return {mainWindow->newGameButton->Enabled(), mainWindow->throwButton->Enabled(),
            mainWindow->stakeButton->Enabled(), mainWindow->allInButton->Enabled()};
}
