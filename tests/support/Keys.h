#pragma once

#include <Qt>

#include <string>

class TForm;

// Keys as a player presses them on a shown window: the window hands them to its shortcuts,
// or to the control that holds its focus, as the desktop does.
void PressKey(const TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One key a character, so that Cyrillic comes as typed.
void TypeKeys(const TForm& form, const std::string& utf8);
