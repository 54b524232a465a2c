#pragma once

#include "Control.h"

// An image control: a picture and the canvas that draws on it. A transparent image
// shows the colour of its picture's bottom-left pixel as see-through.
class TImage : public TControl {
public:
    explicit TImage(TControl* parent);

    void SetTransparent(bool transparent);
    bool Transparent() const;
    void LoadPicture(const std::string& resourcePath);
    const TBitmap& Picture() const;
    TCanvas* Canvas() { return &canvas_; }

private:
    TCanvas canvas_;
};
