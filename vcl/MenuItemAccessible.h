#pragma once

class QAccessibleInterface;
class QObject;

// What a reader learns of a command in a menu, its shortcut included; null for anything else.
QAccessibleInterface* MenuItemAccessible(QObject* object);
