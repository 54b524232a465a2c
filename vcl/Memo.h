#pragma once

#include "vcl/Control.h"

#include <vector>

// A read-only text of fixed lines, each centred, with a vertical scroll bar.
class TMemo : public TControl {
public:
    explicit TMemo(TControl* parent);

    void SetLines(const std::vector<std::string>& lines);
};
