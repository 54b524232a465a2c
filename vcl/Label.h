#pragma once

#include "vcl/Control.h"

enum class TAlignment { LeftJustify, Center };

// A line of plain text on its parent's colour, across the middle of its fixed box.
class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetAlignment(TAlignment alignment);
};
