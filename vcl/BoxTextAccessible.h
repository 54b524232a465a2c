#pragma once

class QAccessibleInterface;
class QObject;

// What a reader learns of a message box's text: a paragraph, which the box's buttons carry
// as their description; null for anything else.
QAccessibleInterface* BoxTextAccessible(QObject* object);
