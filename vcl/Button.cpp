#include "Button.h"

#include <QPushButton>

namespace {

QPushButton& ButtonOf(const TControl& control) {
    return *static_cast<QPushButton*>(control.Widget());
}

} // namespace

TButton::TButton(TControl* parent) : TControl(parent, new QPushButton(parent->Widget())) {
    // No button acts on Enter: the forms have no default button.
    ButtonOf(*this).setAutoDefault(false);
    QObject::connect(&ButtonOf(*this), &QPushButton::clicked, [this] {
        if (OnClick) OnClick();
    });
}

void TButton::SetCaption(const std::string& caption) {
    ButtonOf(*this).setText(QString::fromStdString(caption));
}

std::string TButton::Caption() const {
    return ButtonOf(*this).text().toStdString();
}

void TButton::Click() {
    ButtonOf(*this).click();
}
