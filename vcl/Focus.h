#pragma once

#include <QPointer>
#include <QWidget>

// Where a window's keyboard focus goes when the player does not put it somewhere himself:
// when the window opens or comes up with no focus, when the focused control is disabled
// or hidden, and when the player has confirmed one of the window's dialogs. It goes to the
// window's chosen control if that can take it, else to the window's first control in tab
// order, else nowhere: it rests on the window's client area, where no key acts, until the
// chosen control can take it. Tab and Shift+Tab go along the tab order as the player expects,
// from a control of it; from anywhere else they go where the focus would go by itself.
class TFocusRules : public QObject {
public:
    // The rules belong to window, where the controls of the layer find them.
    explicit TFocusRules(QWidget* window);
    // The rules of the window that widget is in; null for a window without any.
    static TFocusRules* Of(const QWidget* widget);

    // The client area, where the focus rests when nothing may take it.
    void SetRestingPlace(QWidget* client) { restingPlace_ = client; }
    // The control that the player most likely uses next; without one, the first in tab order.
    void SetChosen(QWidget* control);

    // The focus goes where it would go by itself: as the window opens, and once the player
    // has left one of its dialogs, message boxes or menus, or used one of its buttons.
    void Place();
    // The same, and a reader hears where the focus is even when it was there already: after
    // a menu, whose items the reader followed while the focus stayed.
    void PlaceTold();
    // A button other than the chosen control has been pressed: the player goes on from the
    // chosen one, so that the same keys again never press the button after it.
    void AfterPress(QWidget* button);
    // Qt asks the window to move the focus on: for Tab, for a focused control that lost
    // the focus, or for a window that became active with nothing focused.
    void MoveOn(bool forward);

protected:
    // A chosen control that comes back on takes a focus that rests; an opening window shows
    // where its focus is.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ArrowFromAStop(QEvent* event);
    QWidget* ChosenTarget() const;
    QWidget* NextInTabOrder(QWidget* from, bool forward) const;
    bool CanTake(QWidget* widget) const;

    QWidget* window_;
    QWidget* restingPlace_ = nullptr;
    QWidget* chosen_ = nullptr;
};

// Gives widget the focus, now or when its window next becomes active; an edit's text is
// selected, so that typing replaces it.
void GiveFocus(QWidget* widget, bool forward = true);
// The same, untold to a screen reader: what the window says next is heard first, and whole.
void GiveFocusQuietly(QWidget* widget);

// Held while a modal window is open: the window that had the keys before, else the main
// window, gets them back when it closes, even with no window manager to see to it, with the
// focus where its rules put it.
class TKeysComeBack {
public:
    TKeysComeBack();
    ~TKeysComeBack();
    TKeysComeBack(const TKeysComeBack&) = delete;
    TKeysComeBack& operator=(const TKeysComeBack&) = delete;

private:
    QPointer<QWidget> owner_;
};
