#pragma once

#include "vcl/Control.h"

#include <functional>

// A one-line edit that takes at most MaxLength characters, each one AcceptsChar allows.
// The label or text panel made just before it in the same parent is its prompt, which
// names it to a screen reader.
class TEdit : public TControl {
public:
    explicit TEdit(TControl* parent);

    void SetText(const std::string& text);
    std::string Text() const;
    void SetMaxLength(int length);
    void SetCharFilter(std::function<bool(char32_t)> acceptsChar);

    // A character typed into a full edit, which it refuses.
    std::function<void()> OnFull;
};
