#pragma once

#include "vcl/Bevel.h"
#include "vcl/Control.h"

// A coloured panel with bevels and an optional centred caption.
class TPanel : public TControl {
public:
    explicit TPanel(TControl* parent);

    void SetBevelInner(TBevelCut cut);
    void SetBevelWidth(int width);
    void SetBorderSingle(bool single);
    // The text is all its window says, and the focus rests on it: a reader is told that it
    // names the window, and reads it as the focus only, not also as a loose label of the
    // window as that opens.
    void SetNamesItsWindow(bool names);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    // The part inside the border and the bevels, where the caption is centred.
    QRect ClientRect() const;

protected:
    QPoint ClientOrigin() const override;
    QRect AlignmentArea() const override;
    void ApplyColor() override;

private:
    void Restyled();
};
