#pragma once

#include "vcl/Control.h"

// An image control: a picture and the canvas that draws on it. A transparent image
// shows the colour of its picture's bottom-left pixel as see-through. A screen reader
// names it by the descriptions of the pictures drawn on it, or else by its own picture's,
// unless it is decoration, which a reader is not shown.
class TImage : public TControl {
public:
    explicit TImage(TControl* parent);

    void SetTransparent(bool transparent);
    bool Transparent() const;
    void SetDecorative(bool decorative);
    void LoadPicture(const std::string& resourcePath);
    void DescribePicture(const std::string& description);
    const TBitmap& Picture() const;
    TCanvas* Canvas();
    // Tells a listening screen reader that the image shows something new. Drawing alone
    // does not, so that a picture drawn over and over is read anew only once it settles.
    void NotifyReaders();
};
