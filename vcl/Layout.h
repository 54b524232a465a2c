#pragma once

#include "vcl/Control.h"

// Shorthands that let a form's constructor read like its layout table.

// Aligned to a side of what the parent has left; the size counts across that side.
template <class Control> Control* Place(Control* control, TAlign align, int width, int height) {
    control->SetBounds(0, 0, width, height);
    control->SetAlign(align);
    return control;
}

// Fills what the parent has left beside its other aligned children; that place is its size, so
// none is given.
template <class Control> Control* Fill(Control* control) {
    control->SetAlign(TAlign::Client);
    return control;
}

template <class Control>
Control* Place(Control* control, int left, int top, int width, int height) {
    control->SetBounds(left, top, width, height);
    return control;
}
