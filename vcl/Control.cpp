/*
 * Positions, colours and aligns one Qt widget through its control. Coordinates count from the
 * parent's client origin, so placing and reading must both go through Origin(). Changes that
 * affect alignment run Realign() on the parent, which hands out its area in creation order and
 * goes down into each child it places. Destruction may start from the control or from its widget,
 * and both ways end in the same destructor.
 */
#include "vcl/Control.h"

#include "vcl/Focus.h"
#include "vcl/Fonts.h"
#include "vcl/Look.h"

#include <QPalette>

TControl::TControl(TControl* parent, QWidget* widget) : parent_(parent), widget_(widget) {
    if (!parent_) return;
    parent_->children_.push_back(this);
    // Qt destroying the widget also frees the control, so a control with a parent must come from
    // new. Clearing widget_ first leaves the destructor no widget to delete a second time.
    whenDestroyed_ = QObject::connect(widget, &QObject::destroyed, [this] {
        widget_ = nullptr;
        delete this;
    });
}

// A widget goes before the widgets inside it, so a control goes before the controls inside
// it: they learn that they are on their own.
TControl::~TControl() {
    for (TControl* child : children_)
        child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
    // Cut before the widget goes, or its destroyed signal would delete this control again from
    // inside its own destructor.
    QObject::disconnect(whenDestroyed_);
    delete widget_.data();
}

QPoint TControl::Origin() const {
    return parent_ ? parent_->ClientOrigin() : QPoint(0, 0);
}

int TControl::Left() const {
    return widget_->x() - Origin().x();
}

int TControl::Top() const {
    return widget_->y() - Origin().y();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(QRect(Origin() + QPoint(left, top), QSize(width, height)));
    if (align_ != TAlign::None && parent_) parent_->Realign();
    Realign();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
    if (align_ != TAlign::None && parent_) parent_->Realign();
}

void TControl::SetFocus() {
    GiveFocus(widget_);
}

void TControl::SetHint(const std::string& hint) {
    widget_->setToolTip(QString::fromStdString(hint));
}

void TControl::SetCursor(TCursor cursor) {
    switch (cursor) {
    case TCursor::HandPoint:
        widget_->setCursor(Qt::PointingHandCursor);
        break;
    }
}

void TControl::SetFont(const TFont& font) {
    widget_->setFont(ToQFont(font));
    QPalette palette = widget_->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::All, role, ToQColor(font.Color));
    // Disabled text stays greyed, as the game's classic look draws it.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     ClassicPalette().color(QPalette::Disabled, QPalette::ButtonText));
    widget_->setPalette(palette);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    ApplyColor();
}

void TControl::ApplyColor() {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    palette.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TControl::Realign() {
    // In a 200 by 100 area, a Top child 20 high leaves rows 20 to 99. A Bottom child 10 high then
    // starts at 99 + 1 - 10 = 90, as QRect's bottom is its last row, and a Client child gets rows
    // 20 to 89.
    QRect left = AlignmentArea();
    for (const auto& child : children_) {
        if (child->align_ == TAlign::None || child->widget_->isHidden()) continue;
        const int w = child->Width();
        const int h = child->Height();
        QRect place;
        switch (child->align_) {
        case TAlign::Top:
            place = QRect(left.left(), left.top(), left.width(), h);
            left.setTop(left.top() + h);
            break;
        case TAlign::Bottom:
            place = QRect(left.left(), left.bottom() + 1 - h, left.width(), h);
            left.setBottom(left.bottom() - h);
            break;
        case TAlign::Left:
            place = QRect(left.left(), left.top(), w, left.height());
            left.setLeft(left.left() + w);
            break;
        case TAlign::Client:
            // Client takes the rest without shrinking it, so it belongs after the edge-aligned
            // children in creation order.
            place = left;
            break;
        case TAlign::None:
            break;
        }
        child->widget_->setGeometry(place);
        child->Realign();
    }
}
