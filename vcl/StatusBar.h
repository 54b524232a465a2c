#pragma once

#include "vcl/Control.h"

// A status bar with one sunken panel across it, its text centred; no size grip.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(TControl* parent);

    void SetPanelText(const std::string& text);
};
