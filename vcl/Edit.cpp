#include "Edit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class CharFilter : public QValidator {
public:
    CharFilter(QObject* parent, std::function<bool(char32_t)> accepts)
        : QValidator(parent), accepts_(std::move(accepts)) {}

    State validate(QString& input, int&) const override {
        for (char32_t c : input.toUcs4())
            if (!accepts_(c)) return Invalid;
        return Acceptable;
    }

private:
    std::function<bool(char32_t)> accepts_;
};

QLineEdit& EditOf(const TControl& control) {
    return *static_cast<QLineEdit*>(control.Widget());
}

} // namespace

TEdit::TEdit(TControl* parent) : TControl(parent, new QLineEdit(parent->Widget())) {}

void TEdit::SetText(const std::string& text) {
    EditOf(*this).setText(QString::fromStdString(text));
}

std::string TEdit::Text() const {
    return EditOf(*this).text().toStdString();
}

void TEdit::SetMaxLength(int length) {
    EditOf(*this).setMaxLength(length);
}

void TEdit::SetCharFilter(std::function<bool(char32_t)> acceptsChar) {
    EditOf(*this).setValidator(new CharFilter(&EditOf(*this), std::move(acceptsChar)));
}
