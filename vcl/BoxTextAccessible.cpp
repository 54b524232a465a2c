#include "vcl/BoxTextAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>

namespace {

// The text as a paragraph, not a label: a reader that opens a box reads its loose labels
// with its title, and then the focused button with the same text as its description.
class BoxTextInterface : public QAccessibleWidget {
public:
    explicit BoxTextInterface(QLabel* text) : QAccessibleWidget(text, QAccessible::Paragraph) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface* BoxTextAccessible(QObject* object) {
    auto* text = qobject_cast<QLabel*>(object);
    if (!text || text->objectName() != "qt_msgbox_label" ||
        !qobject_cast<QMessageBox*>(text->window()))
        return nullptr;
    return new BoxTextInterface(text);
}
