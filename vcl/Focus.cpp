#include "Focus.h"

#include <QLineEdit>
#include <QWidget>

void GiveFocus(QWidget* widget, bool forward) {
    widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The focus is put there for the keys, so the style shows where it is, as after a Tab.
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

void TFocusRules::Open() {
    QWidget* target = ChosenTarget();
    GiveFocus(target ? target : restingPlace_);
}

void TFocusRules::MoveOn(bool forward) {
    QWidget* from = window_->focusWidget();
    // Only a control that still works can have been left by a Tab; anything else hands the
    // focus on by itself, and never to the next button along, which could be «Выход».
    const bool byPlayer = from && from->isEnabled() && from->isVisibleTo(window_);
    QWidget* target = byPlayer ? NextInTabOrder(from, forward) : ChosenTarget();
    GiveFocus(target ? target : restingPlace_, forward);
}

QWidget* TFocusRules::ChosenTarget() const {
    if (chosen_) return CanTake(chosen_) ? chosen_ : nullptr;
    return NextInTabOrder(window_, true);
}

QWidget* TFocusRules::NextInTabOrder(QWidget* from, bool forward) const {
    for (QWidget* w = from;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (CanTake(w)) return w;
    }
}

bool TFocusRules::CanTake(QWidget* widget) const {
    return widget != window_ && widget->window() == window_ && widget->isEnabled() &&
           widget->isVisibleTo(window_) && (widget->focusPolicy() & Qt::TabFocus);
}
