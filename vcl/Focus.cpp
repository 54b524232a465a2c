#include "vcl/Focus.h"

#include "vcl/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

void GiveFocus(QWidget* widget, bool forward) {
    widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

namespace {

QAccessible::UpdateHandler toldBefore = nullptr;

// Drops the focus event that a quiet move sends, and hands every other one on as before.
void UntoldFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) return;
    QAccessible::installUpdateHandler(toldBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(UntoldFocus);
}

// A reader takes a caret that moves in a focused control for the focus being there, and says
// nothing of it, where a focus event has it say the control. The reader keeps what it last
// learnt of a control, which was not focused, so the control is described to it afresh, as
// one that replaces the old. The position is none: a reader passes over a caret said again
// where it last saw it.
void TellFocusUnspoken(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(widget);
    if (!view || !view->textInterface()) return;
    QAccessibleEvent gone(view, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
    QAccessibleEvent anew(widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&anew);
    QAccessibleTextCursorEvent caret(widget, -1);
    QAccessible::updateAccessibility(&caret);
}

} // namespace

// The reader learns where the focus went once what the window says next has gone to it, so
// that it speaks that first, and at once.
void GiveFocusQuietly(QWidget* widget) {
    toldBefore = QAccessible::installUpdateHandler(UntoldFocus);
    GiveFocus(widget);
    QAccessible::installUpdateHandler(toldBefore);
    QTimer::singleShot(0, widget, [widget] {
        if (widget->hasFocus()) TellFocusUnspoken(widget);
    });
}

TFocusRules::TFocusRules(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

TFocusRules* TFocusRules::Of(const QWidget* widget) {
    for (QObject* child : widget->window()->children())
        if (auto* rules = dynamic_cast<TFocusRules*>(child)) return rules;
    return nullptr;
}

void TFocusRules::SetChosen(QWidget* control) {
    if (chosen_) chosen_->removeEventFilter(this);
    chosen_ = control;
    chosen_->installEventFilter(this);
}

void TFocusRules::Place() {
    QWidget* target = ChosenTarget();
    GiveFocus(target ? target : restingPlace_);
}

void TFocusRules::PlaceTold() {
    QWidget* before = window_->focusWidget();
    Place();
    QWidget* now = window_->focusWidget();
    if (!now || now != before || !window_->isActiveWindow() || !QAccessible::isActive()) return;
    QAccessibleEvent told(now, QAccessible::Focus);
    QAccessible::updateAccessibility(&told);
}

void TFocusRules::AfterPress(QWidget* button) {
    if (button != chosen_ && ChosenTarget()) Place();
}

void TFocusRules::MoveOn(bool forward) {
    QWidget* from = window_->focusWidget();
    // Only a working control of the tab order can have been left by a Tab. From the resting
    // place, a menu bar or a control just disabled the focus goes where it would go by itself,
    // never to whatever button comes next, which might end the game.
    const bool byPlayer = from && CanTake(from);
    QWidget* target = byPlayer ? NextInTabOrder(from, forward) : ChosenTarget();
    GiveFocus(target ? target : restingPlace_, forward);
}

// A chosen control that comes back on takes a focus that rests, quietly: what came back is
// what the window says next, and a reader that told the move first would keep it waiting.
bool TFocusRules::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::KeyPress && ArrowFromAStop(event))
        return true;
    // The focus is put there for the keys, so the style shows where it is, as after a Tab.
    // Qt forgets that as the window shows, after its first focus has been placed.
    if (watched == window_ && event->type() == QEvent::Show)
        window_->setAttribute(Qt::WA_KeyboardFocusChange);
    const bool resting = restingPlace_ && window_->focusWidget() == restingPlace_;
    if (watched == chosen_ && event->type() == QEvent::EnabledChange && resting && CanTake(chosen_))
        GiveFocusQuietly(chosen_);
    return false;
}

// A place to read, such as the pocket, takes no key of its own: from there the arrows go on
// along the tab order, as from a button, Left and Up back, Right and Down on.
bool TFocusRules::ArrowFromAStop(QEvent* event) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QWidget* from = window_->focusWidget();
    if (!from || from->focusPolicy() != Qt::TabFocus || key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveOn(false);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveOn(true);
        return true;
    default:
        return false;
    }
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

// A window that has just handed the keys back may not be active yet; the main window is
// where they would go next anyway.
TKeysComeBack::TKeysComeBack() : owner_(QApplication::activeWindow()) {
    if (!owner_) owner_ = MainWindow();
}

TKeysComeBack::~TKeysComeBack() {
    if (!owner_ || !owner_->isVisible()) return;
    owner_->activateWindow();
    if (TFocusRules* rules = TFocusRules::Of(owner_)) rules->Place();
}
