#pragma once

#include <QAccessible>

#include <string>

class QWidget;
class TControl;

// What a screen reader learns of a control, asked as Qt's accessibility bridge asks.
QAccessibleInterface* ReaderView(const TControl& control);
QAccessibleInterface* ReaderView(QWidget* widget);
std::string ReaderName(const TControl& control);
QAccessible::Role ReaderRole(const TControl& control);
// Whether the reader takes the control for something in sight.
bool ReaderSees(const TControl& control);
// The notification a window holds for a reader, the sentence it was last asked to say; null
// when it holds none.
QAccessibleInterface* ReaderNotice(QWidget* window);
