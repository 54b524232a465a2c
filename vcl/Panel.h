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
