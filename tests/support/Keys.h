#pragma once

#include <Qt>

#include <string>

class TControl;
class TForm;

// Keys as a player presses them on a shown window: the window hands them to its shortcuts,
// or to the control that holds its focus, as the desktop does.
void PressKey(const TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One key a character, so that Cyrillic comes as typed.
void TypeKeys(const TForm& form, const std::string& utf8);
// Whether control holds its window's focus, so that the keys go to it.
bool HoldsFocus(const TControl& control);
