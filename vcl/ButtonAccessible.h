#pragma once

class QAccessibleInterface;
class QObject;

// What a reader learns of a push button: Qt's own, with the caption as text too, so that a
// caret put on it can tell a reader where the focus is; null for anything else.
QAccessibleInterface* ButtonAccessible(QObject* object);
