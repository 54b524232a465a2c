#pragma once

#include "vcl/Control.h"

#include <functional>

class TButton : public TControl {
public:
    explicit TButton(TControl* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    // Runs OnClick as a click by the user would; a disabled button ignores it.
    void Click();

    std::function<void()> OnClick;
};
