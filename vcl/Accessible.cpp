#include "vcl/Accessible.h"

#include "vcl/BoxTextAccessible.h"
#include "vcl/ButtonAccessible.h"
#include "vcl/MenuItemAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

// A visible sibling stacked above the widget that takes in all of it hides it from sight.
bool Covered(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (!parent) return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && !above->isHidden() && above->geometry().contains(widget.geometry()))
            return true;
    }
    return false;
}

// The widget's own description, looked up on each question: while the widget is being
// destroyed it no longer has one, and Qt's defaults answer.
class ControlInterface : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ControlInterface(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        const AccessibleControl* control = Control();
        return control ? control->AccessibleRole() : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        const AccessibleControl* control = Control();
        if (t == QAccessible::Name && control) return control->AccessibleName();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Covered(*widget())) state.invisible = true;
        return state;
    }

    // A text that names a field says so, as the field says who names it; a text that names
    // its window says so too, and a reader then leaves it out of the window's loose labels.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        const auto* label = qobject_cast<const QLabel*>(widget());
        if ((match & QAccessible::Labelled) && label && label->buddy())
            relations.append(
                {QAccessible::queryAccessibleInterface(label->buddy()), QAccessible::Labelled});
        const AccessibleControl* control = Control();
        if ((match & QAccessible::Labelled) && control && control->NamesItsWindow())
            relations.append(
                {QAccessible::queryAccessibleInterface(widget()->window()), QAccessible::Labelled});
        return relations;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface && role() == QAccessible::Graphic)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

private:
    // The widgets a reader finds inside this one, in the order they were made.
    QWidgetList Children() const {
        QWidgetList children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow()) continue;
            const auto* control = dynamic_cast<const AccessibleControl*>(child);
            if (!control || !control->Decorative()) children.append(child);
        }
        return children;
    }

    const AccessibleControl* Control() const {
        return dynamic_cast<const AccessibleControl*>(widget());
    }
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    if (QAccessibleInterface* item = MenuItemAccessible(object)) return item;
    if (QAccessibleInterface* button = ButtonAccessible(object)) return button;
    if (QAccessibleInterface* text = BoxTextAccessible(object)) return text;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !dynamic_cast<AccessibleControl*>(widget)) return nullptr;
    return new ControlInterface(widget);
}

} // namespace

void ServeAccessibleControls() {
    // Qt asks the factory installed last first, so this one must follow Qt's own.
    static const bool installed = (QAccessible::installFactory(ControlFactory), true);
    (void)installed;
}

void NotifyNameChange(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
