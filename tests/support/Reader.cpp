/*
 * Asks Qt for a widget's accessible interface and reads the name, role and visibility from it; a
 * control is reached through its widget.
 */
#include "tests/support/Reader.h"

#include "vcl/Control.h"

QAccessibleInterface* ReaderView(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QAccessibleInterface* ReaderView(const TControl& control) {
    return ReaderView(control.Widget());
}

std::string ReaderName(const TControl& control) {
    return ReaderView(control)->text(QAccessible::Name).toStdString();
}

QAccessible::Role ReaderRole(const TControl& control) {
    return ReaderView(control)->role();
}

bool ReaderSees(const TControl& control) {
    return !ReaderView(control)->state().invisible;
}

QAccessibleInterface* ReaderNotice(QWidget* window) {
    // Only direct children are searched, in index order, and the first with the Notification role
    // is returned.
    QAccessibleInterface* view = ReaderView(window);
    for (int i = 0; i < view->childCount(); ++i)
        if (view->child(i)->role() == QAccessible::Notification) return view->child(i);
    return nullptr;
}
