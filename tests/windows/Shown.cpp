/*
 * Reads back what the controls display, so that tests can compare it with expected values:
 * pictures are recognised by comparing pixels with the main window's holders, memo text comes from
 * the Qt document, and button states come back as one array.
 */
#include "tests/windows/Shown.h"

#include "vcl/Memo.h"
#include "windows/GameForms.h"

#include <QTextBlock>
#include <QTextEdit>

namespace {

// The colour alone: what the picture's see-through corner leaves is the surface's own.
QRgb ColourAt(const TBitmap& bitmap, int x, int y) {
    return bitmap.Image().pixel(x, y) & RGB_MASK;
}

bool ShowsPicture(const TBitmap& surface, int x, int y, const TBitmap& picture) {
    // Rejecting a picture that would overhang keeps every read below inside the right and bottom
    // edges; x and y must not be negative.
    if (surface.Empty() || x + picture.Width() > surface.Width() ||
        y + picture.Height() > surface.Height())
        return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (ColourAt(surface, x + px, y + py) != ColourAt(picture, px, py)) return false;
    // A picture of zero width or height gets here with nothing compared, and so counts as shown.
    return true;
}

} // namespace

std::vector<int> SlotsShownAt(const GameForms& forms, const TImage& target, int x, int y) {
    const TImage* holders[] = {
        forms.mainWindow->dieFace1,         forms.mainWindow->dieFace2,
        forms.mainWindow->dieFace3,         forms.mainWindow->dieFace4,
        forms.mainWindow->dieFace5,         forms.mainWindow->dieFace6,
        forms.mainWindow->mushroomLookLeft, forms.mainWindow->mushroomLookRight,
        forms.mainWindow->mushroomGrin,     forms.mainWindow->mushroomGape};
    std::vector<int> matches;
    // Slots count from 1 and the array from 0: slot 7 reads holders[6], mushroomLookLeft.
    for (int slot = 1; slot <= 10; ++slot)
        if (ShowsPicture(target.Picture(), x, y, holders[slot - 1]->Picture()))
            matches.push_back(slot);
    return matches;
}

std::vector<std::string> MemoLines(const TMemo& memo) {
    std::vector<std::string> lines;
    // A block is a paragraph, so a line wrapped on screen still gives one entry.
    for (QTextBlock block = WidgetAs<QTextEdit>(memo.Widget()).document()->begin(); block.isValid();
         block = block.next())
        lines.push_back(block.text().toStdString());
    return lines;
}

GameButtons GameButtonStates(const GameForms& forms) {
    // The order must match the GameButtons constants: in kReady only the second, the throw, is
    // off.
    return {forms.mainWindow->newGameButton->Enabled(), forms.mainWindow->throwButton->Enabled(),
            forms.mainWindow->stakeButton->Enabled(), forms.mainWindow->allInButton->Enabled()};
}
