#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// A widget of the form layer that tells a screen reader what it is and what it shows;
// the others are described by Qt from their kind. Qt asks only while a reader listens.
class AccessibleControl {
public:
    virtual QAccessible::Role AccessibleRole() const = 0;
    virtual QString AccessibleName() const = 0;
    // Decoration, which a reader has no use for, is left out of what its parent holds.
    virtual bool Decorative() const { return false; }
    // A text that names its window is told as the window's label.
    virtual bool NamesItsWindow() const { return false; }

protected:
    ~AccessibleControl() = default;
};

// Lets Qt describe the form layer's widgets. Every control lives in a form or a box, and
// each calls it as it is made.
void ServeAccessibleControls();
// Tells a listening screen reader that the widget's name has changed, so that what it has
// kept of the name is read anew; without one it does nothing.
void NotifyNameChange(QWidget* widget);
