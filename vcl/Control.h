#pragma once

#include "vcl/Graphics.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

// A widget that a control made, as the class it made it of.
template <class WidgetClass> WidgetClass& WidgetAs(QWidget* widget) {
    return *static_cast<WidgetClass*>(widget);
}

enum class TAlign { None, Top, Bottom, Left, Client };
// The cursor a control shows instead of the arrow every control starts with.
enum class TCursor { HandPoint };

// A control wraps one Qt widget and lays out the controls created inside it that are
// aligned: each takes its side of what the earlier ones left over. Qt's parent widget owns
// the widgets inside it, and a control inside another lives and dies with its widget.
class TControl {
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    void SetBounds(int left, int top, int width, int height);
    // Relative to the parent's client area, which a single border leaves out.
    int Left() const;
    int Top() const;
    int Width() const { return widget_->width(); }
    int Height() const { return widget_->height(); }

    void SetAlign(TAlign align);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
    bool Enabled() const { return widget_->isEnabled(); }
    // Gives the control the focus, now or when its window next becomes active.
    void SetFocus();
    // Tab stops at the control, which takes no other key: a place to read, where no key acts.
    void SetTabStop(bool stops) { widget_->setFocusPolicy(stops ? Qt::TabFocus : Qt::NoFocus); }
    void SetHint(const std::string& hint);
    void SetCursor(TCursor cursor);
    void SetFont(const TFont& font);
    void SetColor(TColor color);
    TColor Color() const { return color_; }

    QWidget* Widget() const { return widget_; }

protected:
    // A control without a parent owns widget; one with a parent belongs to it.
    TControl(TControl* parent, QWidget* widget);
    // Where the client area starts inside the widget: children are placed from there.
    virtual QPoint ClientOrigin() const { return {0, 0}; }
    // The part of the widget that its aligned children share out.
    virtual QRect AlignmentArea() const { return widget_->rect(); }
    virtual void ApplyColor();
    void Realign();

private:
    QPoint Origin() const;

    TControl* parent_;
    QPointer<QWidget> widget_;
    QMetaObject::Connection whenDestroyed_;
    // In creation order, which decides the alignment.
    std::vector<TControl*> children_;
    TAlign align_ = TAlign::None;
    TColor color_ = clBtnFace;
};
