#include "Panel.h"

#include <QPainter>

namespace {

class PanelWidget : public QWidget {
public:
    using QWidget::QWidget;

    TBevelCut outer = TBevelCut::Raised;
    TBevelCut inner = TBevelCut::None;
    int bevelWidth = 1;
    bool borderSingle = false;
    QString caption;
    QColor color;

    int BorderWidth() const { return borderSingle ? kSunkenEdgeWidth : 0; }
    int Inset() const {
        const auto bevel = [this](TBevelCut cut) {
            return cut == TBevelCut::None ? 0 : bevelWidth;
        };
        return BorderWidth() + bevel(outer) + bevel(inner);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), color);
        QRect inside = rect();
        if (borderSingle) inside = DrawSunkenEdge(painter, inside);
        inside = DrawBevel(painter, inside, outer, bevelWidth);
        inside = DrawBevel(painter, inside, inner, bevelWidth);
        if (caption.isEmpty()) return;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(inside, Qt::AlignCenter, caption);
    }
};

PanelWidget& PanelOf(const TControl& control) {
    return *static_cast<PanelWidget*>(control.Widget());
}

} // namespace

TPanel::TPanel(TControl* parent) : TControl(parent, new PanelWidget(parent->Widget())) {
    ApplyColor();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    PanelOf(*this).outer = cut;
    Restyled();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    PanelOf(*this).inner = cut;
    Restyled();
}

void TPanel::SetBevelWidth(int width) {
    PanelOf(*this).bevelWidth = width;
    Restyled();
}

void TPanel::SetBorderSingle(bool single) {
    PanelOf(*this).borderSingle = single;
    Restyled();
}

void TPanel::SetCaption(const std::string& caption) {
    PanelOf(*this).caption = QString::fromStdString(caption);
    Widget()->update();
}

std::string TPanel::Caption() const {
    return PanelOf(*this).caption.toStdString();
}

void TPanel::Restyled() {
    Realign();
    Widget()->update();
}

// The single border lies outside the client area, as a window's frame does.
QPoint TPanel::ClientOrigin() const {
    const int border = PanelOf(*this).BorderWidth();
    return {border, border};
}

QRect TPanel::ClientRect() const {
    const int inset = PanelOf(*this).Inset();
    return Widget()->rect().adjusted(inset, inset, -inset, -inset);
}

QRect TPanel::AlignmentArea() const {
    return ClientRect();
}

void TPanel::ApplyColor() {
    PanelOf(*this).color = ToQColor(Color());
    Widget()->update();
}
