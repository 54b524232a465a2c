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

protected:
    ~AccessibleControl() = default;
};

// Lets Qt describe the form layer's widgets. Every control lives in a form, so the forms
// call it as they are made.
void ServeAccessibleControls();
// Tells a listening screen reader that the widget's name has changed; without one it
// does nothing.
void AnnounceNameChange(QWidget* widget);
