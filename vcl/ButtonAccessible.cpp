/*
 * Describes a push button to assistive technology as both a widget and a read-only text. The name,
 * the character count and the text ranges come from one cleaned caption, so their offsets agree.
 * State and the press action go to the live button, and what is not handled here falls back to
 * QAccessibleWidget.
 */
#include "vcl/ButtonAccessible.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace {

// A button as Qt describes one: its caption for a name, pressed while held down, and its
// press action; and its caption as a text with the caret before it, which nobody edits.
class ButtonInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ButtonInterface(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget wins over the caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the second base comes before the pointer turns into void*, because that base
        // lies at a different address than the object's first one.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The end is exclusive: 1 to 3 of "Start" gives "ta".
    QString text(int start, int end) const override { return Caption().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Caption().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
    // "&&" stands for the sign itself; a single '&' marks the mnemonic.
    QString Caption() const {
        // Doubled signs are parked as \x01 before single ones are removed, or both would be lost:
        // "Save && &Exit" becomes "Save \x01 &Exit", then "Save \x01 Exit", then "Save & Exit".
        return Button()->text().replace("&&", "\x01").remove('&').replace('\x01', '&');
    }
};

} // namespace

QAccessibleInterface* ButtonAccessible(QObject* object) {
    auto* button = qobject_cast<QPushButton*>(object);
    return button ? new ButtonInterface(button) : nullptr;
}
