#include "vcl/Button.h"

#include "vcl/Focus.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Space and Enter both click a focused button, as the desktop the game was made for has it.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || event->modifiers() & ~Qt::KeypadModifier)
            return QPushButton::keyPressEvent(event);
        // A held key clicks once, as a held Space does.
        if (!event->isAutoRepeat()) click();
    }
};

} // namespace

TButton::TButton(TControl* parent) : TControl(parent, new PushButton(parent->Widget())) {
    // No button is the default one: Enter acts only on the button that has the focus.
    WidgetAs<QPushButton>(Widget()).setAutoDefault(false);
    QObject::connect(&WidgetAs<QPushButton>(Widget()), &QPushButton::clicked, [this] {
        // The focus goes on first, so a reader tells where it went before what the click did.
        if (TFocusRules* rules = TFocusRules::Of(Widget())) rules->AfterPress(Widget());
        if (OnClick) OnClick();
    });
}

void TButton::SetCaption(const std::string& caption) {
    WidgetAs<QPushButton>(Widget()).setText(QString::fromStdString(caption));
}

std::string TButton::Caption() const {
    return WidgetAs<QPushButton>(Widget()).text().toStdString();
}

void TButton::Click() {
    WidgetAs<QPushButton>(Widget()).click();
}
