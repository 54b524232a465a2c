#include "vcl/Edit.h"

#include <QKeyEvent>
#include <QLabel>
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

// The text made last before the edit in the same parent, a label or a panel that frames
// nothing, is the edit's prompt.
QLabel* PromptBefore(const QWidget& edit) {
    const QObjectList& siblings = edit.parentWidget()->children();
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        auto* label = qobject_cast<QLabel*>(*sibling);
        if (label && !label->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            return label;
    }
    return nullptr;
}

// Tells of a character that a full edit refuses; the edit itself refuses it without a word.
class FullWatch : public QObject {
public:
    FullWatch(QLineEdit* edit, const std::function<void()>& onFull)
        : QObject(edit), edit_(edit), onFull_(onFull) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !onFull_) return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const bool printable = !typed.isEmpty() && typed[0].isPrint();
        if (printable && !edit_->hasSelectedText() && edit_->text().size() >= edit_->maxLength())
            onFull_();
        return false;
    }

private:
    QLineEdit* edit_;
    const std::function<void()>& onFull_;
};

} // namespace

// A screen reader names the edit by its prompt, and tells that the prompt labels it.
TEdit::TEdit(TControl* parent) : TControl(parent, new QLineEdit(parent->Widget())) {
    if (QLabel* prompt = PromptBefore(WidgetAs<QLineEdit>(Widget())))
        prompt->setBuddy(&WidgetAs<QLineEdit>(Widget()));
    Widget()->installEventFilter(new FullWatch(&WidgetAs<QLineEdit>(Widget()), OnFull));
}

void TEdit::SetText(const std::string& text) {
    WidgetAs<QLineEdit>(Widget()).setText(QString::fromStdString(text));
}

std::string TEdit::Text() const {
    return WidgetAs<QLineEdit>(Widget()).text().toStdString();
}

void TEdit::SetMaxLength(int length) {
    WidgetAs<QLineEdit>(Widget()).setMaxLength(length);
}

void TEdit::SetCharFilter(std::function<bool(char32_t)> acceptsChar) {
    WidgetAs<QLineEdit>(Widget()).setValidator(
        new CharFilter(&WidgetAs<QLineEdit>(Widget()), std::move(acceptsChar)));
}
